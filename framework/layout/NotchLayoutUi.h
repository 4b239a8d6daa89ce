#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UICamera;
class UIWidget;
} // namespace engine

namespace orvanta {

// Moves a widget sideways out of the display cut-out, then Offset pixels further.
class NotchLayoutUi : public engine::Component {
public:
    engine::Ref<engine::UICamera> MainCamera; // empty: the scene's camera
    engine::Ref<engine::UIWidget> Widget;
    float Offset = 0; // pixels

    void UpdatePosition();

protected:
    void Start() override { UpdatePosition(); }
};

} // namespace orvanta
