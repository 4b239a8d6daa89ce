/*
 * Opens the mixer when asked for it and falls back to the silent device with one warning, so the
 * result is never null.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Create(AudioDeviceKind kind, Log& log) {
    if (kind == AudioDeviceKind::Mixer) {
        std::string why;
        if (auto mixer = SdlMixerAudioDevice::Open(why)) return mixer;
        log.Warning("no audio output could be opened (" + why + "); the game runs silent");
    }
    return std::make_unique<SilentAudioDevice>();
}

} // namespace engine
