// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace soundgen {
namespace {

// The libvorbis states of one stream, cleared in the order they depend on one another.
struct Encoder {
    // The destructor releases these in reverse order of setup, because the block points into the
    // dsp state and the dsp state points to the info.
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are all initialised; until then the destructor leaves those
    // three alone and clears only the comment and info.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The libvorbis structs hold pointers to one another, so a copy would point into the original
    // and free its memory a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Hands every block the analysis has ready to the stream and writes the full pages.
void drain(Encoder& e, std::ofstream& out) {
    ogg_packet packet;
    ogg_page page;
    // A block comes out only when enough samples have gathered, so a call may write nothing and
    // leave the rest for the next one.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        // No packet is taken here: the null sends the result through the bitrate layer, which
        // hands packets out below.
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) writePage(out, page);
        }
    }
}

}  // namespace

// The file is opened and truncated before the encoder is set up, so a refused rate or quality
// leaves an empty file behind.
bool writeOgg(const std::filesystem::path& file, const Sound& sound, float quality) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, sound.rate, quality) != 0) return false;
    // With 100000 samples and loopStart 20000 the tags read 20000 and 80000. They have to be added
    // before the comment header is built.
    if (sound.loopStart > 0 && sound.loopStart < sound.samples.size()) {
        const std::string start = std::to_string(sound.loopStart);
        const std::string length = std::to_string(sound.samples.size() - sound.loopStart);
        vorbis_comment_add_tag(&e.comment, "LOOPSTART", start.c_str());
        vorbis_comment_add_tag(&e.comment, "LOOPLENGTH", length.c_str());
    }
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number: the file's bytes depend on the sound alone.
    ogg_stream_init(&e.stream, 1);
    e.analysing = true;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    ogg_page page;
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&e.stream, &page)) writePage(out, page);

    constexpr std::size_t kChunk = 4096;
    // 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < sound.samples.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, sound.samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i)
            buffer[0][i] = std::clamp(sound.samples[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain(e, out);
    }
    // Zero samples mark the end of the stream, which lets the encoder release the blocks it still
    // holds; the last drain and flush then write them out.
    vorbis_analysis_wrote(&e.dsp, 0);
    drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) writePage(out, page);
    // A stream that has failed stays failed, so this also reports an error from an earlier page.
    return static_cast<bool>(out);
}

}  // namespace soundgen
