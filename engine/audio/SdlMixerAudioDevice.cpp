#include "engine/audio/SdlMixerAudioDevice.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int InitialChannels = 32;
}

void SdlMixerAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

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
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(frequency, format, channels));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int frequency, std::uint16_t format, int channels)
    : _frequency(frequency), _format(format), _channels(channels) {
    _allocated = Mix_AllocateChannels(InitialChannels);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    _voices.clear(); // chunks go before the samples they point into
    _converted.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::VoiceId SdlMixerAudioDevice::OpenVoice(std::string_view /*owner*/) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.open; });
    if (it == _voices.end()) it = _voices.insert(_voices.end(), Voice{});
    it->open = true;
    const auto id = static_cast<VoiceId>(it - _voices.begin());
    if (id >= _allocated) _allocated = Mix_AllocateChannels(std::max(_allocated * 2, id + 1));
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
    if (v.chunk) Mix_PlayChannel(voice, v.chunk.get(), loop && first == 0 ? -1 : 0);
    v.loopAfterOffset = loop && first != 0;
}

void SdlMixerAudioDevice::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                double offset, double now) {
    if (voice < 0 || voice >= static_cast<VoiceId>(_voices.size()) || !_voices[voice].open || !clip) return;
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
    return Mix_Playing(voice) != 0 || _voices[static_cast<std::size_t>(voice)].loopAfterOffset;
}

double SdlMixerAudioDevice::GetTime(VoiceId voice, double now) const {
    if (!IsPlaying(voice)) return 0;
    const Voice& v = _voices[static_cast<std::size_t>(voice)];
    const double length = v.clip->GetLength();
    const double t = v.offset + std::max(0.0, now - v.startTime);
    return v.loop && length > 0 ? std::fmod(t, length) : std::min(t, length);
}

void SdlMixerAudioDevice::Update(double /*now*/) {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        Voice& v = _voices[i];
        const auto id = static_cast<VoiceId>(i);
        if (!v.clip) continue;
        if (Mix_Playing(id)) continue;
        if (v.loopAfterOffset) {
            // The part after the seek point has played; the whole clip loops from here on.
            if (const Converted* pcm = Convert(v.clip)) PlayFrom(id, *pcm, 0, true);
            continue;
        }
        v.chunk.reset();
        v.clip.reset();
    }
    std::erase_if(_converted, [](const auto& entry) { return entry.second.clip.expired(); });
}

} // namespace engine
