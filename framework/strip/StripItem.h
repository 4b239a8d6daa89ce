#pragma once

#include "engine/core/Ref.h"
#include "framework/strip/StripItemBase.h"

namespace engine {
class BoxCollider;
}

namespace orvanta {

// A strip item of the toolkit: as wide as its box collider.
class StripItem : public StripItemBase {
public:
    engine::Ref<engine::BoxCollider> TapCollider;

    float Width() const override;
    void OnDrag(engine::Vector2 delta) override { StripItemBase::OnDrag(delta); }
    void OnPress(bool isDown) override { StripItemBase::OnPress(isDown); }
};

} // namespace orvanta
