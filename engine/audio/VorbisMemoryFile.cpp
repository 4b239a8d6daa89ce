/*
 * Lets libvorbisfile decode a span of bytes as if it were a file, through read, seek and tell
 * callbacks that move a position kept in State. The constructor opens the stream and notes the
 * outcome in _open, which the other methods check before they touch the decoder. Read continues
 * from wherever the last Read or Seek left the stream. PlayedRange only reports which frames to
 * play: Read does not stop at the end of that range, so the caller has to seek and count.
 */
#include "engine/audio/VorbisMemoryFile.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <cstdio>
#include <cstring>

namespace engine {

struct VorbisMemoryFile::State {
    std::span<const std::byte> bytes;
    std::size_t position = 0;
    OggVorbis_File file{};
};

namespace {

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto& r = *static_cast<VorbisMemoryFile::State*>(source);
    const std::size_t want = size * count;
    // The subtraction cannot wrap, since SeekMemory keeps the position within the size. At the end
    // n is 0, which the decoder takes as end of file.
    const std::size_t n = std::min(want, r.bytes.size() - r.position);
    std::memcpy(out, r.bytes.data() + r.position, n);
    r.position += n;
    return size ? n / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<VorbisMemoryFile::State*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r.position);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r.bytes.size());
    const ogg_int64_t to = base + offset;
    // Moving to exactly the size is allowed: the decoder seeks to the end to learn the stream's
    // length. A refused seek leaves the position as it was.
    if (to < 0 || to > static_cast<ogg_int64_t>(r.bytes.size())) return -1;
    r.position = static_cast<std::size_t>(to);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<VorbisMemoryFile::State*>(source)->position); }

} // namespace

VorbisMemoryFile::VorbisMemoryFile(std::span<const std::byte> bytes) : _state(std::make_unique<State>()) {
    _state->bytes = bytes;
    // No close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    _open = ov_open_callbacks(_state.get(), &_state->file, nullptr, 0, callbacks) == 0;
}

VorbisMemoryFile::~VorbisMemoryFile() {
    if (_open) ov_clear(&_state->file);
}

int VorbisMemoryFile::Channels() const {
    const vorbis_info* info = _open ? ov_info(&_state->file, -1) : nullptr;
    return info ? info->channels : 0;
}

int VorbisMemoryFile::SampleRate() const {
    const vorbis_info* info = _open ? ov_info(&_state->file, -1) : nullptr;
    return info ? static_cast<int>(info->rate) : 0;
}

// Here -1 asks for the total of the whole stream, while in ov_info it means the section being
// decoded now.
std::int64_t VorbisMemoryFile::FrameCount() { return _open ? ov_pcm_total(&_state->file, -1) : -1; }

long VorbisMemoryFile::Read(std::int16_t* out, std::size_t bytes) {
    if (!_open) return -1;
    int section = 0;
    // ov_read takes an int, so a request is cut to 1 MiB. It may also return far less than asked,
    // so callers loop until 0 or an error.
    const int length = static_cast<int>(std::min<std::size_t>(bytes, 1 << 20));
    return ov_read(&_state->file, reinterpret_cast<char*>(out), length, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1,
                   &section);
}

// Both marks must be present and fit, counted in frames. In a stream of 100000, start 20000 with
// length 70000 is used; with length 90000 it would end at 110000, so the result is {0, 100000}.
VorbisMemoryFile::Range VorbisMemoryFile::PlayedRange() {
    const std::int64_t total = FrameCount();
    if (total <= 0) return {};
    vorbis_comment* comments = ov_comment(&_state->file, -1);
    std::int64_t first = -1;
    std::int64_t length = -1;
    for (int i = 0; comments && i < comments->comments; ++i) {
        const std::string_view c(comments->user_comments[i], static_cast<std::size_t>(comments->comment_lengths[i]));
        auto value = [&c](std::string_view key, std::int64_t& out) {
            if (c.size() <= key.size() || c.substr(0, key.size()) != key) return;
            std::int64_t v = 0;
            const auto digits = c.substr(key.size());
            // The number must reach the end of the comment: "441x" leaves `out` unchanged.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), v).ptr == digits.data() + digits.size())
                out = v;
        };
        value("LOOPSTART=", first);
        value("LOOPLENGTH=", length);
    }
    // Marks that do not fit the stream are ignored: it is played whole.
    if (first < 0 || length <= 0 || first + length > total) return {0, total};
    return {first, length};
}

bool VorbisMemoryFile::Seek(std::int64_t frame) { return _open && ov_pcm_seek(&_state->file, frame) == 0; }

} // namespace engine
