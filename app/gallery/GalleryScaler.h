#pragma once

#include "engine/core/Component.h"

namespace app::gallery {

// Scales its object so the gallery's 2048 x 1152 play area fits the screen.
class GalleryScaler : public engine::Component {
public:
    static constexpr float PlayWidth = 2048;
    static constexpr float PlayHeight = 1152;

    void Apply();

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
    int ExecutionOrder() const override { return -100; }
};

} // namespace app::gallery
