#pragma once

#include "engine/core/Component.h"

namespace orvanta {

// Puts its scene object on the layer of a one-layer mask, at start.
class LayerSetter final : public engine::Component {
public:
    int Layer = 0; // a layer mask: bit n selects layer n

protected:
    void Start() override;
};

} // namespace orvanta
