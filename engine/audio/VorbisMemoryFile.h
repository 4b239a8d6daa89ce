#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// An Ogg Vorbis stream decoded from bytes in memory, which must outlive it. Decodes to
// 16-bit samples in the machine's byte order.
class VorbisMemoryFile {
public:
    explicit VorbisMemoryFile(std::span<const std::byte> bytes);
    ~VorbisMemoryFile();
    VorbisMemoryFile(const VorbisMemoryFile&) = delete;
    VorbisMemoryFile& operator=(const VorbisMemoryFile&) = delete;

    bool IsOpen() const { return _open; }
    int Channels() const;
    int SampleRate() const;
    // Frames in the whole stream; negative when unknown.
    std::int64_t FrameCount();
    // The frames a player plays: the loop a track marks with the comments LOOPSTART and
    // LOOPLENGTH (its ends encoded with a little of the loop's other end around them, so the
    // lossy coding has no edge there), else the whole stream. Length <= 0 when unknown.
    struct Range {
        std::int64_t first = 0;
        std::int64_t length = -1;
    };
    Range PlayedRange();
    // Bytes of interleaved samples written, 0 at the end, negative on damaged data.
    long Read(std::int16_t* out, std::size_t bytes);
    bool Seek(std::int64_t frame);

    struct State; // the decoder and the read position, which libvorbisfile's callbacks move

private:
    std::unique_ptr<State> _state;
    bool _open = false;
};

} // namespace engine
