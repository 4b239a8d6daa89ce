/*
 * Encodes a SoundBuffer as Ogg Vorbis in memory, then puts the bytes on disk in one go. Samples
 * pass in blocks through the Vorbis analysis, whose packets go into an Ogg stream, whose pages are
 * appended to one string. Headers must come first, then audio, then a zero-length write that ends
 * the stream.
 */
#include "OggFile.h"

#include "SoundBuffer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace soundgen {

namespace {
// Frames handed to the encoder at a time.
constexpr std::size_t Block = 1024;
// A fixed stream serial number, so the same samples always make the same file.
constexpr int Serial = 0x50471e;
} // namespace

// Returns false if the encoder rejects the settings, the file cannot be written or the rename
// fails.
bool OggFile::Write(const std::filesystem::path& path, const SoundBuffer& sound) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.Channels(), SoundBuffer::Rate, Quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    const std::size_t frames = sound.Frames();
    // A loop shorter than the padding is padded by its own length. For 30 s, LOOPSTART is 4096 and
    // LOOPLENGTH 1323000.
    const std::size_t pad = sound.IsLoop() ? std::min(LoopPadFrames, frames) : 0;
    if (pad > 0) {
        vorbis_comment_add_tag(&comment, "LOOPSTART", std::to_string(pad).c_str());
        vorbis_comment_add_tag(&comment, "LOOPLENGTH", std::to_string(frames).c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, Serial);

    std::string out;
    ogg_page page;
    auto append = [&out](const ogg_page& p) {
        out.append(reinterpret_cast<const char*>(p.header), static_cast<std::size_t>(p.header_len));
        out.append(reinterpret_cast<const char*>(p.body), static_cast<std::size_t>(p.body_len));
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // The headers on pages of their own, as decoders expect.
    while (ogg_stream_flush(&stream, &page)) append(page);

    // Takes out all the packets that are ready. It has to run after each block is handed over, and
    // only full pages are appended here; the flush at the end writes the remainder.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append(page);
            }
        }
    };
    // The encoded frames: the loop's last `pad`, the sound, the loop's first `pad`.
    const std::size_t encoded = frames + 2 * pad;
    for (std::size_t at = 0; at < encoded; at += Block) {
        const std::size_t n = std::min(Block, encoded - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        // Adding frames before subtracting pad keeps the unsigned sum from going below zero. With
        // a pad of 4096, output 0 reads frame frames - 4096 and output 4096 reads frame 0. Without
        // a pad, this is simply the frame at + i.
        for (int c = 0; c < sound.Channels(); ++c)
            for (std::size_t i = 0; i < n; ++i)
                buffer[c][i] = std::clamp(sound.Sample(c, (at + i + frames - pad) % frames), -1.0f, 1.0f);
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0); // the end of the stream
    drain();
    while (ogg_stream_flush(&stream, &page)) append(page);

    // Released in reverse order of setup, since the block depends on the dsp state and that on
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);

    // Written beside and renamed, so a reader never sees half a file.
    const std::filesystem::path partial = path.string() + ".part";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    return !ec;
}

} // namespace soundgen
