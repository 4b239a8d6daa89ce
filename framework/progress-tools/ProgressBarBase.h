#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/progress-tools/ProgressBarLayout.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Prefab;
class Transform;
} // namespace engine

namespace orvanta {

class ProgressItemBase;
class ProgressSegmentBase;

// A row of N + 1 stars joined by N segments along a screen edge. Filling it to a fraction of
// its steps grows the segments and then lights the stars they reach.
class ProgressBarBase : public engine::Component {
public:
    int ItemsCount = 0;          // steps; one more star than steps
    float XItemOffset = 0.4f;    // gap between stars, as a fraction of a star's width
    float XItemPadding = 0.32f;  // a segment is 2 x this x a star's width
    float YScreenOffset = 0.02f; // distance from the screen edge, as a fraction of its height
    // Where along its edge the bar's centre sits, as a fraction of the safe area's width (0.5:
    // the middle); the row is kept inside the safe area, YScreenOffset from its sides.
    float XScreenAnchor = 0.5f;
    ProgressBarLayout Layout = ProgressBarLayout::TopOfScreen;
    // Templates: each builds an object with a star (or a segment) component on its root.
    std::shared_ptr<const engine::Prefab> ProgressItemTemplate;
    std::shared_ptr<const engine::Prefab> ProgressSegmentTemplate;
    std::vector<engine::Ref<ProgressItemBase>> ProgressItems;       // left to right
    std::vector<engine::Ref<ProgressSegmentBase>> ProgressSegments; // left to right
    std::uint16_t ItemsAlreadyMarked = 0; // the last star lit by the previous fill
    engine::Ref<engine::Transform> Root;  // parent of the stars and segments

    virtual void LayoutItems() = 0;
    virtual void LayoutProgressBar() = 0;
    virtual void InitProgressSegment(ProgressSegmentBase&) {}
    virtual void InitProgressItem(ProgressItemBase&) {}
    // Builds (or rebuilds) the bar, empty but for its first star.
    virtual void DrawProgressItems();
    virtual void InitItems();
    virtual void DestroyProgress();
    // Shows `progress` (0 to 1) of the steps; ignored before the bar is built or while hidden.
    virtual void FillProgress(float progress, bool animateNewItems);
    virtual void FillProgress(int markedItems, bool animateNewItems);

    bool IsBuilt() const { return _built; }

protected:
    bool _built = false;
};

} // namespace orvanta
