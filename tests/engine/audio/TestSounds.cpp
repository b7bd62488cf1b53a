// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

namespace {

// Builds sound files in memory for tests, together with the sample values a decoder should return
// for the WAV ones. wavBytes() and expectedSample() both start from ramp(), so a test can check
// decoded output by sample index alone, and a change to how one encodes must be matched in the
// other. oggBytes() instead feeds a sine tone through the libvorbis encoder and collects the Ogg
// pages it yields. Either result can go to disk through writeBytes().
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A ramp through the whole 16-bit range, in steps that vary the low bits.
std::int16_t ramp(std::size_t k) {
    // 2741 is odd, so no value repeats until k reaches 65536. k = 0 gives -32768 and k = 1 gives
    // 2741 - 32768 = -30027.
    return static_cast<std::int16_t>(static_cast<int>((k * 2741) % 65536) - 32768);
}

}  // namespace

std::int16_t expectedSample(const WavLayout& layout, std::size_t k) {
    const std::int16_t v = ramp(k);
    // Eight bits keep only the high byte: -30027 is 0x8AB5, so 0x8A00, or -30208, comes back.
    if (layout.bits == 8) return static_cast<std::int16_t>(v & 0xFF00);
    // Float data is written as v / 32768 but scaled back by 32767, so a value can shift by one:
    // -32768 returns as -32767.
    if (layout.formatTag == 3)
        return static_cast<std::int16_t>(
            std::lround(std::clamp(v / 32768.0f, -1.0f, 1.0f) * 32767.0f));
    return v;
}

std::vector<std::uint8_t> wavBytes(const WavLayout& l) {
    const std::uint32_t block = static_cast<std::uint32_t>(l.channels * l.bits / 8);
    const std::uint32_t data = block * static_cast<std::uint32_t>(l.frames);
    const bool extensible = l.formatTag == 0xFFFE;
    const std::uint32_t fmtSize = extensible ? 40 : 16;
    std::vector<std::uint8_t> out;
    const auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header. Ten frames of 16-bit mono give 4 + 8 + 16 +
    // 8 + 8 + 20 = 64 in a 72-byte file. A chunk added below must be counted here too.
    put(out, 4 + 8 + fmtSize + 8 + 8 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(out, fmtSize, 4);
    put(out, l.formatTag, 2);
    put(out, static_cast<std::uint32_t>(l.channels), 2);
    put(out, static_cast<std::uint32_t>(l.rate), 4);
    put(out, static_cast<std::uint32_t>(l.rate) * block, 4);
    put(out, block, 2);
    put(out, static_cast<std::uint32_t>(l.bits), 2);
    if (extensible) {
        // Counts the extension bytes after this field: 2 for the valid bits, 4 for the channel
        // mask and 16 for the sub-format. With the field itself they take the chunk from 16 to 40
        // bytes.
        put(out, 22, 2);
        put(out, static_cast<std::uint32_t>(l.bits), 2);
        put(out, 0, 4);
        put(out, 1, 2);  // PCM sub-format
        for (int i = 0; i < 14; ++i) out.push_back(0);
    }
    tag("LIST");  // a chunk the decoder must step over
    put(out, 0, 4);
    tag("data");
    put(out, data, 4);
    for (std::size_t k = 0; k < l.frames * static_cast<std::size_t>(l.channels); ++k) {
        const std::int16_t v = ramp(k);
        const auto u = static_cast<std::uint16_t>(v);
        switch (l.bits) {
            case 8:
                // 8-bit WAV is unsigned around 128, so flipping the top bit maps -32768 to 0 and 0
                // to 128.
                out.push_back(static_cast<std::uint8_t>((u >> 8) ^ 0x80));
                break;
            case 16:
                put(out, u, 2);
                break;
            case 24:
                // The 16-bit value fills the upper bytes and the lowest is zero, so dropping the
                // low byte restores it exactly.
                put(out, static_cast<std::uint32_t>(u) << 8, 3);
                break;
            default:
                if (l.formatTag == 3) {
                    const float f = v / 32768.0f;
                    std::uint32_t bits;
                    // Copying the bytes gets the float's bit pattern without breaking the aliasing
                    // rules.
                    std::memcpy(&bits, &f, 4);
                    put(out, bits, 4);
                } else {
                    put(out, static_cast<std::uint32_t>(u) << 16, 4);
                }
        }
    }
    return out;
}

std::vector<std::uint8_t> oggBytes(int rate, int channels, std::size_t frames,
                                   const std::vector<std::string>& comments) {
    std::vector<std::uint8_t> out;
    // Copies the page at once, because its pointers lead into stream storage that later calls
    // reuse.
    const auto append = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.3f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const std::string& c : comments) vorbis_comment_add(&comment, c.c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 20240607);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // Vorbis wants these three packets first and in this order. The flush after them emits even a
    // part-filled page, so audio begins on a fresh one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) append(page);

    // Takes out every block the encoder can complete so far. vorbis_analysis() gets no packet
    // because the bitrate manager hands the packets out; input short of a full block stays in the
    // encoder for the next call.
    const auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append(page);
            }
        }
    };
    constexpr std::size_t kChunk = 1024;
    for (std::size_t done = 0; done < frames; done += kChunk) {
        const std::size_t n = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        // The phase comes from done + i, so the tone runs on unbroken across chunks, alike in all
        // channels.
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] =
                    0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 *
                                                       static_cast<double>(done + i) / rate));
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Writing zero samples marks the end of the input. The drain after it is still needed to fetch
    // the last blocks.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) append(page);

    // The block and the encoder state go before info, which they refer to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of this statement, so the file can be read on return.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
