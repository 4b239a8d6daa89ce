#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Sprite;
class UISprite;
} // namespace engine

namespace orvanta {

// Lets keyframed clips drive a toolkit sprite through three plain fields: the frame to show
// (only its name is used), the drawing depth and the tint. Each is forwarded when it changes.
class SpriteAnimationAdapter final : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> Sprite;
    float Depth = 0;
    engine::Color Color{1, 1, 1, 1};

    void SetUISprite(engine::UISprite* uiSprite) { _uiSprite = uiSprite; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::UISprite> _uiSprite;
    engine::Color _prevColor{1, 1, 1, 1};
    float _prevDepth = 0;
    std::shared_ptr<const engine::Sprite> _prevSprite;
};

} // namespace orvanta
