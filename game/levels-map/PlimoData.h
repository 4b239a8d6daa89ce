#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Where and how the mascot stands at one level icon.
struct PlimoData {
    engine::Ref<engine::Transform> Target; // a sibling of the mascot marking its stand
    int Depth = 0;                         // 0: behind the map's front layer; else in front
    float RotationX = 1;                   // the mascot's horizontal scale: 1 faces right
};

} // namespace game
