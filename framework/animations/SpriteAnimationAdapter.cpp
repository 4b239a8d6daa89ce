/*
 * Polls its public fields on each Update and forwards the changed ones to the sprite, remembering
 * what was last sent.
 */
#include "framework/animations/SpriteAnimationAdapter.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace orvanta {

namespace {
engine::Vector4 AsVector(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
} // namespace

void SpriteAnimationAdapter::Awake() {
    _uiSprite = GetSceneObject().GetComponent<engine::UISprite>();
    _prevColor = Color;
    if (engine::UISprite* s = _uiSprite.Get()) s->SetColor(Color);
}

void SpriteAnimationAdapter::Update() {
    engine::UISprite* s = _uiSprite.Get();
    if (!s) return;
    // _prevDepth starts at 0, so a Depth left at 0 is not sent and the sprite keeps its own.
    if (Depth != _prevDepth) {
        s->SetDepth(static_cast<int>(Depth));
        _prevDepth = Depth;
        if (engine::UIPanel* panel = s->GetPanel()) panel->SetDirty();
    }
    if (Sprite && Sprite != _prevSprite) {
        s->SetSpriteName(Sprite->GetName());
        _prevSprite = Sprite;
    }
    // Ignores colour differences below about 0.00001; _prevColor moves only on a send, so a slow
    // fade adds up until it passes.
    if (engine::Vector4::SqrDistance(AsVector(Color), AsVector(_prevColor)) >= 1e-10f) {
        s->SetColor(Color);
        _prevColor = Color;
    }
}

} // namespace orvanta
