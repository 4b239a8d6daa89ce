#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace orvanta {

// Where an object sits on a screen of the default ratio and where on the widest screens.
struct MoveRule {
    engine::Vector3 DefaultLocalPosition{}; // taken at creation
    engine::Vector3 MaxLocalPosition{};
    engine::Ref<engine::Transform> ObjectToMove;
};

} // namespace orvanta
