/*
 * Plays voices through SDL_mixer, using a voice's index in _voices as its mixer channel. Decoded
 * clips are converted whole where the device's format differs, kept in _converted and played as
 * one chunk. Streamed clips loop a chunk of silence while FeedEffect, on the audio thread,
 * overwrites it with freshly decoded sound. A feed or chunk is released only once its channel has
 * stopped, since the audio thread reads them until then. Update ends finished voices, restarts
 * loops that began at an offset, and drops cached sound whose clip is gone.
 */
#include "engine/audio/SdlMixerAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int InitialChannels = 32;
constexpr std::size_t SilenceFrames = 4096;
constexpr std::size_t DecodeFrames = 1024;
} // namespace

// Lives while its voice streams. Only the audio thread touches it between the effect's
// registration and the channel's halt (both taken under SDL's audio lock), except `ended`.
struct SdlMixerAudioDevice::Feed {
    std::unique_ptr<AudioStream> source;
    SDL_AudioStream* convert = nullptr; // when the clip's format is not the device's
    std::vector<std::int16_t> decoded;
    int frameBytes = 4;
    std::uint8_t silence = 0;
    bool loop = false;
    // Set once the source has no more frames and the converter has been flushed.
    bool drained = false;
    // Set on the audio thread and read outside it, hence atomic.
    std::atomic<bool> ended{false};

    ~Feed() {
        if (convert) SDL_FreeAudioStream(convert);
    }
};

// Feed is defined in this file, and delete needs the full type.
void SdlMixerAudioDevice::FeedFree::operator()(Feed* feed) const { delete feed; }

// Frees the chunk only; memory given to Mix_QuickLoad_RAW is not released with it.
void SdlMixerAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// Fills the channel's buffer of length bytes, in the device's format, over the silence that is
// playing there.
void SdlMixerAudioDevice::FeedEffect(int /*channel*/, void* stream, int length, void* data) {
    Feed& f = *static_cast<Feed*>(data);
    auto* out = static_cast<std::uint8_t*>(stream);
    const auto want = static_cast<std::size_t>(std::max(length, 0));
    std::size_t filled = 0;
    if (!f.convert) {
        const std::size_t frames = want / static_cast<std::size_t>(f.frameBytes);
        filled = f.source->Read(reinterpret_cast<std::int16_t*>(out), frames, f.loop) *
                 static_cast<std::size_t>(f.frameBytes);
    } else {
        const auto clipFrameBytes = static_cast<std::size_t>(f.source->GetClip().GetChannels()) * sizeof(std::int16_t);
        while (filled < want) {
            const int got = SDL_AudioStreamGet(f.convert, out + filled, static_cast<int>(want - filled));
            if (got > 0) {
                filled += static_cast<std::size_t>(got);
                continue;
            }
            // An empty converter asks for another block of clip frames; after the flush, empty
            // means the end.
            if (got < 0 || f.drained) break;
            const std::size_t n = f.source->Read(f.decoded.data(), DecodeFrames, f.loop);
            if (n == 0) {
                // The flush releases the samples the converter holds back; without it the last bit
                // of the clip would be missing.
                SDL_AudioStreamFlush(f.convert);
                f.drained = true;
            } else if (SDL_AudioStreamPut(f.convert, f.decoded.data(), static_cast<int>(n * clipFrameBytes)) < 0) {
                break;
            }
        }
    }
    // At 4 bytes a frame, a 4096-byte request with 300 frames left gets 1200 bytes of sound and
    // 2896 of silence.
    if (filled < want) {
        std::memset(out + filled, f.silence, want - filled);
        f.ended = true;
    }
}

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with other values than asked for, and conversions must aim at the
    // real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(frequency, format, channels));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int frequency, std::uint16_t format, int channels)
    : _frequency(frequency), _format(format), _channels(channels) {
    _allocated = Mix_AllocateChannels(InitialChannels);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(_format) / 8) * _channels;
    // Unsigned 8-bit sound is silent at 0x80, not 0. For 16-bit stereo the buffer is 4096 * 4 =
    // 16384 bytes.
    _silence.assign(SilenceFrames * static_cast<std::size_t>(frameBytes), _format == AUDIO_U8 ? 0x80 : 0);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Ends all channels first, so that the audio thread no longer reads the feeds and samples
    // freed below.
    Mix_HaltChannel(-1);
    _voices.clear(); // chunks go before the samples they point into
    _converted.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::VoiceId SdlMixerAudioDevice::OpenVoice(std::string_view /*owner*/) {
    // Closed slots are reused, and slots are not removed while the device lives, because a voice's
    // id is its index.
    auto it = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.open; });
    if (it == _voices.end()) it = _voices.insert(_voices.end(), Voice{});
    it->open = true;
    const auto id = static_cast<VoiceId>(it - _voices.begin());
    // The 33rd voice, id 32, doubles the 32 channels to 64.
    if (id >= _allocated) _allocated = Mix_AllocateChannels(std::max(_allocated * 2, id + 1));
    // A reused channel would otherwise keep its last owner's volume.
    Mix_Volume(id, MIX_MAX_VOLUME);
    return id;
}

void SdlMixerAudioDevice::CloseVoice(VoiceId voice, double now) {
    if (voice < 0 || voice >= static_cast<VoiceId>(_voices.size())) return;
    Stop(voice, now);
    _voices[static_cast<std::size_t>(voice)] = Voice{};
}

const SdlMixerAudioDevice::Converted* SdlMixerAudioDevice::Convert(const std::shared_ptr<const AudioClip>& clip) {
    auto it = _converted.find(clip.get());
    // The key is an address that a new clip may reuse after an old one is gone; the expired
    // reference shows that the entry is stale.
    if (it != _converted.end() && !it->second.clip.expired()) return &it->second;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->GetChannels()), clip->GetSampleRate(), _format,
                          static_cast<Uint8>(_channels), _frequency) < 0)
        return nullptr;
    const auto& samples = clip->GetSamples();
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    Converted c;
    c.clip = clip;
    if (cvt.needed) {
        c.owned.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(c.owned.data(), samples.data(), bytes);
        cvt.buf = c.owned.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
        c.owned.resize(static_cast<std::size_t>(cvt.len_cvt));
        c.data = c.owned.data();
        c.size = c.owned.size();
    } else {
        // Voices keep the clip alive while they play, so its samples can be played directly.
        c.data = reinterpret_cast<const std::uint8_t*>(samples.data());
        c.size = bytes;
    }
    c.frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(_format) / 8) * _channels;
    // Moving a vector keeps its buffer, so data still points into owned after the move.
    auto [slot, inserted] = _converted.insert_or_assign(clip.get(), std::move(c));
    return &slot->second;
}

void SdlMixerAudioDevice::PlayFrom(VoiceId voice, const Converted& pcm, double offset, bool loop) {
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    Mix_HaltChannel(voice);
    const std::size_t frames = pcm.size / static_cast<std::size_t>(pcm.frameBytes);
    auto first = static_cast<std::size_t>(offset * _frequency);
    first = std::min(first, frames);
    const std::size_t at = first * static_cast<std::size_t>(pcm.frameBytes);
    // The chunk only points at the samples and never writes them; it does not own them.
    v.chunk.reset(Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm.data) + at, static_cast<Uint32>(pcm.size - at)));
    // A chunk loops as a whole, so from an offset only the rest is played, once; Update then loops
    // the full clip. An offset of 2.5 s at 44100 Hz begins at frame 110250.
    if (v.chunk) Mix_PlayChannel(voice, v.chunk.get(), loop && first == 0 ? -1 : 0);
    v.loopAfterOffset = loop && first != 0;
}

void SdlMixerAudioDevice::Stream(VoiceId voice, double offset, bool loop) {
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    Mix_HaltChannel(voice); // also removes the effect of a stream that played here
    v.feed.reset();
    v.chunk.reset();
    v.loopAfterOffset = false;
    auto feed = std::unique_ptr<Feed, FeedFree>(new Feed);
    feed->source = AudioStream::Open(v.clip);
    const AudioClip& clip = *v.clip;
    // Streams are positioned in clip frames, at the clip's own rate, not the device's.
    if (!feed->source || !feed->source->Seek(static_cast<std::int64_t>(offset * clip.GetSampleRate()))) {
        // Without a clip IsPlaying reports false, so a failed start is simply silence.
        v.clip.reset();
        return;
    }
    feed->loop = loop;
    feed->frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(_format) / 8) * _channels;
    feed->silence = _silence.empty() ? 0 : _silence.front();
    if (_format != AUDIO_S16SYS || _channels != clip.GetChannels() || _frequency != clip.GetSampleRate()) {
        feed->convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.GetChannels()), clip.GetSampleRate(),
                                           _format, static_cast<Uint8>(_channels), _frequency);
        if (!feed->convert) {
            v.clip.reset();
            return;
        }
        feed->decoded.resize(DecodeFrames * static_cast<std::size_t>(clip.GetChannels()));
    }
    // The silence loops without end to keep the channel running; the effect is registered before
    // it plays and supplies the sound.
    v.chunk.reset(Mix_QuickLoad_RAW(_silence.data(), static_cast<Uint32>(_silence.size())));
    if (!v.chunk || Mix_RegisterEffect(voice, FeedEffect, nullptr, feed.get()) == 0) {
        v.chunk.reset();
        v.clip.reset();
        return;
    }
    // Only the pointer moves; the Feed stays at the address given to the effect.
    v.feed = std::move(feed);
    Mix_PlayChannel(voice, v.chunk.get(), -1);
}

void SdlMixerAudioDevice::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                double offset, double now) {
    if (voice < 0 || voice >= static_cast<VoiceId>(_voices.size()) || !_voices[voice].open || !clip) return;
    if (clip->IsStreamed()) {
        Voice& v = _voices[static_cast<std::size_t>(voice)];
        v.clip = std::move(clip);
        v.loop = loop;
        v.offset = std::clamp(offset, 0.0, v.clip->GetLength());
        v.startTime = now;
        // Half volume becomes round(0.5 * 128) = 64.
        Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        Stream(voice, v.offset, loop);
        return;
    }
    // Converted before the voice is touched, so a failure leaves what it was playing.
    const Converted* pcm = Convert(clip);
    if (!pcm) return;
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    v.clip = std::move(clip);
    v.loop = loop;
    v.offset = std::clamp(offset, 0.0, v.clip->GetLength());
    v.startTime = now;
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    PlayFrom(voice, *pcm, v.offset, loop);
}

void SdlMixerAudioDevice::Stop(VoiceId voice, double /*now*/) {
    if (voice < 0 || voice >= static_cast<VoiceId>(_voices.size())) return;
    Mix_HaltChannel(voice);
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    v.feed.reset();
    v.chunk.reset();
    v.clip.reset();
    v.loopAfterOffset = false;
}

void SdlMixerAudioDevice::SetVolume(VoiceId voice, float volume, double /*now*/) {
    if (voice < 0 || voice >= static_cast<VoiceId>(_voices.size())) return;
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice < 0 || voice >= static_cast<VoiceId>(_voices.size()) || !_voices[voice].clip) return false;
    const Voice& v = _voices[static_cast<std::size_t>(voice)];
    // The channel plays looping silence under a stream, so only the feed knows when the sound is
    // over.
    if (v.feed) return !v.feed->ended;
    // A loop started at an offset counts as playing during the gap before Update restarts it.
    return Mix_Playing(voice) != 0 || v.loopAfterOffset;
}

double SdlMixerAudioDevice::GetTime(VoiceId voice, double now) const {
    if (!IsPlaying(voice)) return 0;
    const Voice& v = _voices[static_cast<std::size_t>(voice)];
    const double length = v.clip->GetLength();
    // Reckoned from game time, not from the mixer. With a length of 10 s, an offset of 8 and 5 s
    // gone, a loop is at 13 mod 10 = 3, while a single play is held at 10.
    const double t = v.offset + std::max(0.0, now - v.startTime);
    return v.loop && length > 0 ? std::fmod(t, length) : std::min(t, length);
}

void SdlMixerAudioDevice::Update(double /*now*/) {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        Voice& v = _voices[i];
        const auto id = static_cast<VoiceId>(i);
        if (!v.clip) continue;
        if (v.feed && v.feed->ended) Mix_HaltChannel(id); // the stream ran out (or its data broke off)
        if (Mix_Playing(id)) continue;
        if (v.loopAfterOffset) {
            // The part after the seek point has played; the whole clip loops from here on.
            if (const Converted* pcm = Convert(v.clip)) PlayFrom(id, *pcm, 0, true);
            continue;
        }
        v.feed.reset();
        v.chunk.reset();
        v.clip.reset();
    }
    // Comes after the loop, as releasing v.clip above may be what lets a converted copy go.
    std::erase_if(_converted, [](const auto& entry) { return entry.second.clip.expired(); });
}

} // namespace engine
