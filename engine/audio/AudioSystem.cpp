/*
 * Starts delayed sources on the scene's game time. Sources enter through Schedule, and at the end
 * of a frame EndOfFrame moves those that are due out of the list, starts them and then updates the
 * device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Frame times are sums of doubles; a start due "on" a frame time starts in that frame.
constexpr double Epsilon = 1e-9;
} // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {}

AudioSystem::~AudioSystem() = default;

double AudioSystem::Now() const { return GetScene().GetTime().TimeSinceStart(); }

void AudioSystem::Awake() {
    _endOfFrame = GetScene().EndOfFramePhase.Subscribe([this] { EndOfFrame(); });
}

void AudioSystem::OnDestroy() {
    // The subscription calls into this object, so it must not outlive it.
    _endOfFrame.Release();
    _scheduled.clear();
}

void AudioSystem::Schedule(AudioSource& source) {
    for (const auto& s : _scheduled)
        if (s == &source) return;
    _scheduled.emplace_back(source);
}

void AudioSystem::EndOfFrame() {
    const double now = Now();
    _due.clear();
    std::erase_if(_scheduled, [&](const Ref<AudioSource>& s) {
        AudioSource* source = s.Get();
        // Drops entries whose source is gone or has called off its start.
        if (!source || !source->_scheduled) return true;
        if (source->_dueTime > now + Epsilon) return false;
        _due.push_back(s);
        return true;
    });
    for (const auto& s : _due)
        if (AudioSource* source = s.Get()) source->StartDue();
    _device->Update(now);
}

} // namespace engine
