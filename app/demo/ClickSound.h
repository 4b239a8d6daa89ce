#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace app::demo {

// Plays one of the button clicks, chosen at random, whenever a finger or the mouse goes
// down, and writes "click sound: NAME" to the log (so a headless run can be listened to).
class ClickSound final : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> _source;
};

} // namespace app::demo
