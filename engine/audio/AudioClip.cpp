#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int MaxChannels = 2;

struct MemoryReader {
    std::span<const std::byte> bytes;
    std::size_t position = 0;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto& r = *static_cast<MemoryReader*>(source);
    const std::size_t want = size * count;
    const std::size_t n = std::min(want, r.bytes.size() - r.position);
    std::memcpy(out, r.bytes.data() + r.position, n);
    r.position += n;
    return size ? n / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<MemoryReader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r.position);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r.bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r.bytes.size())) return -1;
    r.position = static_cast<std::size_t>(to);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->position); }

std::shared_ptr<AudioClip> DecodeVorbis(std::string name, std::span<const std::byte> bytes, Log& log,
                                        const std::string& label) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        log.Error("audio clip " + label + ": not a readable Ogg Vorbis stream");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    const int rate = info ? static_cast<int>(info->rate) : 0;
    std::vector<std::int16_t> samples;
    bool ok = channels >= 1 && channels <= MaxChannels && rate > 0;
    char buffer[8192];
    int section = 0;
    while (ok) {
        const long n = ov_read(&file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            ok = false;
            break;
        }
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(n) / 2);
        std::memcpy(samples.data() + at, buffer, static_cast<std::size_t>(n) / 2 * 2);
    }
    ov_clear(&file);
    if (!ok || samples.empty()) {
        log.Error("audio clip " + label + ": damaged or unsupported Ogg Vorbis data");
        return nullptr;
    }
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    return std::make_shared<AudioClip>(std::move(name), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::byte> bytes, Log& log,
                                     const std::string& label) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &data, &length)) {
        log.Error("audio clip " + label + ": cannot decode the WAV data (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (length == 0 || !data) { // a header alone: SDL may hand back no buffer at all
        SDL_FreeWAV(data);
        log.Error("audio clip " + label + ": the WAV data holds no samples");
        return nullptr;
    }
    const int channels = std::clamp<int>(format.channels, 1, MaxChannels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                          format.freq) < 0) {
        SDL_FreeWAV(data);
        log.Error("audio clip " + label + ": unsupported WAV sample format (" + SDL_GetError() + ")");
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        log.Error("audio clip " + label + ": cannot convert the WAV samples (" + SDL_GetError() + ")");
        return nullptr;
    }
    const std::size_t outBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<std::int16_t> samples(outBytes / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    if (samples.empty()) {
        log.Error("audio clip " + label + ": the WAV data holds no samples");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), format.freq, channels, std::move(samples));
}

bool StartsWith(std::span<const std::byte> bytes, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate > 0 ? sampleRate : 44100), _channels(std::clamp(channels, 1, 2)),
      _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::byte> bytes, Log& log,
                                             std::string_view fileName) {
    const std::string label = fileName.empty() ? name : std::string(fileName);
    if (StartsWith(bytes, "OggS")) return DecodeVorbis(std::move(name), bytes, log, label);
    if (StartsWith(bytes, "RIFF")) return DecodeWav(std::move(name), bytes, log, label);
    log.Error("audio clip " + label + ": neither WAV nor Ogg Vorbis data");
    return nullptr;
}

} // namespace engine
