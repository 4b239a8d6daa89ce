#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// Clouds drifting to the right over the map, a fixed step per drawn frame, wrapping round.
class CloudsController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> Clouds;
    float MoveSpeed = 5;

protected:
    void Update() override;

private:
    float _leftPoint = -1300;
    float _rightPoint = 1300;
};

} // namespace game
