// SPDX-License-Identifier: GPL-3.0-or-later
#include "Festival.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

// Speaks a batch of lines by writing one script, running the external program on it, and parsing
// the WAV files it leaves. A text's index names its recording, which keeps the results in order.
// It is all or nothing: one failed step or unusable recording gives no sounds at all.
extern char** environ;

namespace soundgen {
namespace {

// A Scheme string literal of any text or path.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Starts from the highest byte, so 44 AC 00 00 (hex) gives 44100. The unsigned cast stops bytes
// from 0x80 up from spreading their sign. The caller makes sure the bytes exist.
std::uint32_t littleEndian(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The 16-bit mono PCM of a RIFF WAVE file, as Festival saves it.
std::optional<Sound> readWav(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty and fails the length check below.
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> b{std::istreambuf_iterator<char>(in), {}};
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Sound sound;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = littleEndian(b, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file holds rejects the file, which also keeps
        // the reads below in bounds.
        if (body + size > b.size()) return std::nullopt;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = littleEndian(b, body, 2) == 1 && littleEndian(b, body + 2, 2) == 1 &&
                     littleEndian(b, body + 14, 2) == 16;
            sound.rate = static_cast<int>(littleEndian(b, body + 4, 4));
        }
        // Samples count only after an accepted format chunk; otherwise the data is passed over and
        // the search ends with none.
        if (std::memcmp(b.data() + at, "data", 4) == 0 && format) {
            // An odd byte at the end is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                sound.samples.push_back(
                    static_cast<float>(static_cast<std::int16_t>(littleEndian(b, body + i, 2))) /
                    32768.0f);
            return sound;
        }
        // Chunks are padded to an even length: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// True only when the program starts, ends normally and exits with 0. The strings are local copies
// because argv wants writable characters.
bool run(const std::filesystem::path& script) {
    std::string program = PJ_FESTIVAL_PROGRAM, batch = "--batch", path = script.string();
    char* argv[] = {program.data(), batch.data(), path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::vector<Sound>> festivalSpeak(const std::vector<std::string>& texts,
                                                const FestivalVoice& voice,
                                                const std::filesystem::path& workDir) {
    std::filesystem::create_directories(workDir);
    const std::filesystem::path script = workDir / "lines.scm";
    {
        // The inner scope closes the script, so that its text is on disk before the program reads
        // it.
        std::ofstream out(script);
        out << "(voice_" << voice.name << ")\n"
            << "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" "
            << voice.speed << ") (list \"-fm\" " << voice.halfTones << "))))\n";
        for (std::size_t i = 0; i < texts.size(); ++i)
            out << "(utt.save.wave (utt.synth (Utterance Text " << quoted(texts[i]) << ")) "
                << quoted((workDir / (std::to_string(i) + ".wav")).string()) << " 'riff)\n";
        if (!out) return std::nullopt;
    }
    if (!run(script)) {
        std::fprintf(stderr, "pj_voicegen: %s --batch %s failed\n", PJ_FESTIVAL_PROGRAM,
                     script.c_str());
        return std::nullopt;
    }
    std::vector<Sound> sounds;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::filesystem::path file = workDir / (std::to_string(i) + ".wav");
        auto sound = readWav(file);
        if (!sound || sound->samples.empty()) {
            std::fprintf(stderr, "pj_voicegen: Festival left no recording in %s\n", file.c_str());
            return std::nullopt;
        }
        sounds.push_back(std::move(*sound));
    }
    return sounds;
}

}  // namespace soundgen
