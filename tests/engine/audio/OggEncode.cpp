/*
 * Builds a complete Ogg Vorbis stream in memory, so the tests need no sound files. Sine samples go
 * to the Vorbis encoder in small blocks, its packets are gathered into Ogg pages, and each
 * finished page is appended to the result. The three header packets must come first, and the
 * encoder has to be told when the input ends before its last packets come out.
 */
#include "tests/engine/audio/OggEncode.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace test {

std::vector<std::byte> EncodeTone(int rate, long frames) {
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, 2, rate, 0.4f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::byte> out;
    ogg_page page;
    // A page only points into memory owned by the Ogg stream, so its bytes are copied before the
    // next call reuses it.
    auto append = [&](const ogg_page& p) {
        const auto* h = reinterpret_cast<const std::byte*>(p.header);
        const auto* b = reinterpret_cast<const std::byte*>(p.body);
        out.insert(out.end(), h, h + p.header_len);
        out.insert(out.end(), b, b + p.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page)) append(page);

    // For 11025 frames this writes ten blocks of 1024, one of 785, and then an empty one that
    // marks the end; setting done past frames stops the loop.
    for (long done = 0; done <= frames;) {
        const long n = std::min<long>(1024, frames - done);
        if (n <= 0) {
            vorbis_analysis_wrote(&dsp, 0);
            done = frames + 1;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i) {
                // Time comes from the position in the whole tone, so the phase runs on across
                // blocks.
                const double t = static_cast<double>(done + i) / rate;
                buffer[0][i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t));
                buffer[1][i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 880 * t));
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append(page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page)) append(page);
    // The encoder state refers to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace test
