// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Renders a run's sound through its own mixer into a 16-bit stereo WAV file, paced by the time
// given to advance() instead of by a device. create() writes a header with a data size of 0,
// advance() appends samples, and finish() overwrites the header with the real size and then
// commits the file. A write error met on the way is kept in failure_ until finish() reports it.
constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kFrameBytes = Mixer::kOutputChannels * sizeof(std::int16_t);
// The header's sizes are 32-bit, and the RIFF size must hold the data plus 36 bytes. At 176400
// bytes per second this leaves room for about 24347 s, over six and a half hours.
constexpr std::uint64_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;
// Frames mixed at a time: a long frame of the run is written in pieces.
constexpr std::size_t kBlockFrames = 4096;

// WAV stores numbers low byte first; writing the bytes one by one gives that order on any machine.
void put16(char* p, std::uint16_t v) {
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}

void put32(char* p, std::uint32_t v) {
    put16(p, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(p + 2, static_cast<std::uint16_t>(v >> 16));
}

std::vector<char> header(std::uint32_t dataBytes) {
    std::vector<char> h(kHeaderBytes);
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: one second of sound, 176400 bytes, gives
    // 176436.
    put32(h.data() + 4, static_cast<std::uint32_t>(kHeaderBytes - 8) + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(h.data() + 16, 16);
    put16(h.data() + 20, 1);  // PCM
    put16(h.data() + 22, Mixer::kOutputChannels);
    put32(h.data() + 24, Mixer::kRate);
    put32(h.data() + 28, Mixer::kRate * kFrameBytes);
    put16(h.data() + 32, kFrameBytes);
    put16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    put32(h.data() + 40, dataBytes);
    return h;
}

}  // namespace

std::unique_ptr<RecordingAudioBackend> RecordingAudioBackend::create(
    const std::filesystem::path& file, std::string& error) {
    std::string reason;
    auto out = OutputFile::create(file, reason);
    const std::vector<char> h = header(0);
    // This header holds the first 44 bytes of the file, so that samples can be appended before
    // their total is known.
    if (!out || !out->write(h.data(), h.size(), reason)) {
        error = "cannot write " + file.string() + ": " + reason;
        return nullptr;
    }
    return std::unique_ptr<RecordingAudioBackend>(new RecordingAudioBackend(std::move(out), file));
}

RecordingAudioBackend::RecordingAudioBackend(std::unique_ptr<OutputFile> file,
                                             std::filesystem::path path)
    : path_(std::move(path)), file_(std::move(file)) {}

RecordingAudioBackend::~RecordingAudioBackend() = default;

AudioBackend::Voice RecordingAudioBackend::play(const std::shared_ptr<const AudioClip>& clip,
                                                const VoiceParams& params) {
    return mixer_.play(clip, params);
}

void RecordingAudioBackend::stop(Voice voice) {
    mixer_.stop(voice);
}

void RecordingAudioBackend::setVolume(Voice voice, float volume) {
    mixer_.setVolume(voice, volume);
}

bool RecordingAudioBackend::isPlaying(Voice voice) const {
    return mixer_.isPlaying(voice);
}

float RecordingAudioBackend::volumeOf(Voice voice) const {
    return mixer_.volumeOf(voice);
}

void RecordingAudioBackend::advance(float unscaledSeconds) {
    // Written as a negation so that NaN is turned away too; added to seconds_, it would spoil the
    // clock for the rest of the run.
    if (finished_ || tooLong_ || !(unscaledSeconds > 0)) return;
    // The total is rounded, not each step, so fractions of a frame are not lost: 64 steps of 1/64
    // s, 689.0625 frames each, come to 44100 frames rather than 64 × 689 = 44096.
    seconds_ += unscaledSeconds;
    const auto due = static_cast<std::uint64_t>(std::llround(seconds_ * Mixer::kRate));
    while (frames_ < due) {
        const std::size_t frames =
            static_cast<std::size_t>(std::min<std::uint64_t>(due - frames_, kBlockFrames));
        // Tested before the block is rendered and counted, so frames_ stays within what the 32-bit
        // size can express, and finish() can cast it without loss.
        if ((frames_ + frames) * kFrameBytes > kMaxDataBytes) {
            tooLong_ = true;
            return;
        }
        block_.resize(frames * Mixer::kOutputChannels);
        mixer_.render(block_);
        bytes_.resize(block_.size() * sizeof(std::int16_t));
        for (std::size_t i = 0; i < block_.size(); ++i)
            put16(&bytes_[2 * i], static_cast<std::uint16_t>(block_[i]));
        frames_ += frames;
        // After a failed write the voices still keep time, but nothing more is written.
        if (!failure_.empty()) continue;
        if (std::string reason; !file_->write(bytes_.data(), bytes_.size(), reason))
            failure_ = "cannot write " + path_.string() + ": " + reason;
    }
}

bool RecordingAudioBackend::finish(std::string& error) {
    // Only the first call does the work; later ones return the same result, and advance() does
    // nothing from here on.
    if (!finished_) {
        finished_ = true;
        const auto dataBytes = static_cast<std::uint32_t>(frames_ * kFrameBytes);
        const std::vector<char> h = header(dataBytes);
        std::string reason;
        // After an earlier write failure neither the header nor the commit is tried, and the first
        // reason is the one kept.
        if (failure_.empty() &&
            (!file_->writeAt(0, h.data(), h.size(), reason) || !file_->commit(reason)))
            failure_ = "cannot write " + path_.string() + ": " + reason;
        else if (failure_.empty() && tooLong_)
            failure_ = path_.string() + " holds only the first " +
                       std::to_string(frames_ / Mixer::kRate) + " s: a WAV file can hold no more";
        // A recording that is not whole is not put in place of the last good one.
        file_.reset();
    }
    error = failure_;
    return failure_.empty();
}

}  // namespace engine
