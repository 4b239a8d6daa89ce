#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

// The scene's sound output: owns the device, gives each AudioSource its voice and, at the
// end of every frame, starts the delayed plays that are due and lets the device refresh
// which voices still play. Put one on a long-lived object; sources find it in the scene.
class AudioSystem final : public Component {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    AudioDevice& GetDevice() const { return *_device; }
    // The scene's game time, on which audio runs.
    double Now() const;

    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class AudioSource;
    void Schedule(AudioSource& source);
    void EndOfFrame();

    std::unique_ptr<AudioDevice> _device;
    std::vector<Ref<AudioSource>> _scheduled;
    std::vector<Ref<AudioSource>> _due;
    Subscription _endOfFrame;
};

} // namespace engine
