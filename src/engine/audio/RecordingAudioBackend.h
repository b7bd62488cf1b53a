// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backend of a headless run that someone wants to hear: the window's mixer,
// rendered by the game clock instead of a device, into a 16-bit stereo WAV file
// at the mixer's rate. Every sound the run plays is in it at its volumes,
// fades and start times, and the same run writes the same bytes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/FileWrite.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
public:
    // Records into a new file beside `file` that finish() puts in its place (a
    // device such as /dev/null is written in place); null when it cannot be
    // written, `error` then says why.
    static std::unique_ptr<RecordingAudioBackend> create(const std::filesystem::path& file,
                                                         std::string& error);
    // A recording never finished is dropped: `file` stays as it was.
    ~RecordingAudioBackend() override;

    const char* name() const override { return "recording"; }
    Voice play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool isPlaying(Voice voice) const override;
    float volumeOf(Voice voice) const override;
    // Mixes `unscaledSeconds` more of the run into the file (frames rounded so
    // that none is lost or doubled over many calls).
    void advance(float unscaledSeconds) override;

    // Writes the header's sizes and puts the file in place. False, with `error`
    // (the system's reason), when a write failed: the old file then stays and
    // no part of the new one is left. A run that outgrew what a WAV file can
    // hold (about 6.7 hours) is put in place with its first hours, and false.
    // Later advances write nothing, and later calls give the same answer.
    bool finish(std::string& error);

private:
    RecordingAudioBackend(std::unique_ptr<OutputFile> file, std::filesystem::path path);

    std::filesystem::path path_;
    std::unique_ptr<OutputFile> file_;  // until finished
    Mixer mixer_;
    double seconds_ = 0;        // of the run so far
    std::uint64_t frames_ = 0;  // written so far
    bool tooLong_ = false;
    bool finished_ = false;
    std::string failure_;  // why finish() failed
    std::vector<std::int16_t> block_;
    std::vector<char> bytes_;
};

}  // namespace engine
