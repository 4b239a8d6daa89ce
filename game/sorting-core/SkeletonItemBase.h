#pragma once

#include "game/sorting-core/ItemBase.h"

namespace engine {
class Drawable;
class SkeletonAnimation;
} // namespace engine

namespace game {

// An item drawn by a skeleton: its size is a setting, and it is ordered by the renderer's
// sorting order instead of a widget depth.
class SkeletonItemBase : public ItemBase {
public:
    engine::Vector2 Size{};
    engine::Ref<engine::SkeletonAnimation> Skeleton;
    engine::Ref<engine::Drawable> MeshRenderer; // when unset, the skeleton itself draws it

    SkeletonItemBase() { ZoomCoef = 1.2f; }

    engine::Vector2 GetSize() const override { return Size; }
    void StopIdleAnimation() override;
    void UpDepth() override;
    void SetDefaultDepth() override;

    using ItemBase::SnapOnTargetPosition;
    // The item keeps drawing above the others until it has landed; then it takes `depth`.
    void SnapOnTargetPosition(engine::Vector2 targetPosition, float duration, int depth,
                              bool needToScale, std::function<void()> completeAction);

protected:
    engine::Transform& PictureTransform() override;

private:
    engine::Drawable* Renderer() const;
    void SetSortingOrder(int order);
};

} // namespace game
