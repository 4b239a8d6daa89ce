/*
 * Builds a progress bar from templates and fills it, leaving placement to the derived class.
 * DrawProgressItems clears the old bar, creates the segments and stars, and has them laid out;
 * only then does FillProgress act. A fill starts all segments at once and lights the newly reached
 * stars when the first changing segment finishes. ItemsAlreadyMarked carries the last reached star
 * from one fill to the next.
 */
#include "framework/progress-tools/ProgressBarBase.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/progress-tools/ProgressItemBase.h"
#include "framework/progress-tools/ProgressSegmentBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvanta {

// Empties the lists along with the objects, and clears _built so that fills are ignored until the
// next build.
void ProgressBarBase::DestroyProgress() {
    if (Root) SceneObjectExtendedMethods::RemoveAllChild(Root->GetSceneObject());
    ProgressItems.clear();
    ProgressSegments.clear();
    _built = false;
}

void ProgressBarBase::DrawProgressItems() {
    DestroyProgress();
    // The old bar is already gone here, so a bad count leaves no bar at all rather than a stale
    // one.
    if (ItemsCount <= 0) {
        GetScene().GetLog().Error("ProgressBar: incorrect ItemsCount", GetName());
        return;
    }
    InitItems();
    LayoutItems();
    LayoutProgressBar();
    // Index 0 is the first star, so a fresh bar counts as having reached just that one.
    ItemsAlreadyMarked = 0;
    _built = true;
}

void ProgressBarBase::InitItems() {
    if (!Root || !ProgressItemTemplate || !ProgressSegmentTemplate) {
        GetScene().GetLog().Error("ProgressBar: no root or templates", GetName());
        return;
    }
    // For ItemsCount 5 this makes segments 0 to 4, and the next loop makes stars 0 to 5. Segment i
    // joins stars i and i + 1.
    for (int i = 0; i < ItemsCount; ++i) {
        engine::SceneObject& object = ProgressSegmentTemplate->Instantiate(GetScene(), Root.Get());
        object.GetTransform().SetLocalScale({1, 1, 1});
        auto* segment = object.GetComponent<ProgressSegmentBase>();
        if (!segment) continue;
        InitProgressSegment(*segment);
        // The index is what the segment subtracts from the overall progress to find its own share.
        segment->CountMarketStarsBefore = static_cast<float>(i);
        segment->SetEmpty();
        ProgressSegments.emplace_back(segment);
    }
    for (int i = 0; i <= ItemsCount; ++i) {
        engine::SceneObject& object = ProgressItemTemplate->Instantiate(GetScene(), Root.Get());
        object.GetTransform().SetLocalScale({1, 1, 1});
        auto* item = object.GetComponent<ProgressItemBase>();
        if (!item) continue;
        // Both flags are set before SetEmpty, so a star already knows its place in the row when it
        // is told to go empty.
        item->SetIsFirst(i == 0);
        item->SetIsLast(i == ItemsCount);
        InitProgressItem(*item);
        item->SetEmpty();
        ProgressItems.emplace_back(item);
    }
}

void ProgressBarBase::FillProgress(int markedItems, bool animateNewItems) {
    if (ItemsCount <= 0) return;
    // Three of five becomes 0.6; without the casts the integer division would give 0.
    FillProgress(static_cast<float>(markedItems) / static_cast<float>(ItemsCount), animateNewItems);
}

void ProgressBarBase::FillProgress(float progress, bool animateNewItems) {
    if (!_built || !GetSceneObject().IsActiveInHierarchy() || !Root ||
        !Root->GetSceneObject().IsActiveInHierarchy())
        return;
    const int stars = static_cast<int>(ProgressItems.size());
    const int steps = stars - 1;
    // Past either end the bar is simply empty or full; the tolerance keeps 5 / 7 of 7 steps
    // from rounding down to 4.
    const int itemsToMark = std::clamp(
        static_cast<int>(std::floor(static_cast<float>(steps) * progress + 1e-4f)), 0, steps);
    // Fills up to the previous mark first and empties beyond the new one second, an order that
    // matters when progress falls: from 4 to 2, stars 0 to 4 are filled and then 3 to 5 emptied.
    // When it rises from 1 to 3, stars 2 and 3 are left for the callback.
    for (int i = 0; i <= ItemsAlreadyMarked && i < stars; ++i)
        if (ProgressItems[static_cast<std::size_t>(i)])
            ProgressItems[static_cast<std::size_t>(i)]->SetFill();
    for (int i = itemsToMark + 1; i < stars; ++i)
        if (ProgressItems[static_cast<std::size_t>(i)])
            ProgressItems[static_cast<std::size_t>(i)]->SetEmpty();
    // Every segment that changes reports its end; the new stars light up once, at the first.
    const int from = ItemsAlreadyMarked + 1;
    // Shared because every segment receives its own copy of the callback, and all copies must see
    // the same flag.
    auto done = std::make_shared<bool>(false);
    engine::Ref<ProgressBarBase> self(*this);
    auto lightNewStars = [self, done, from, itemsToMark, animateNewItems] {
        if (*done || !self) return;
        *done = true;
        for (int i = from; i <= itemsToMark && i < static_cast<int>(self->ProgressItems.size());
             ++i) {
            const auto& star = self->ProgressItems[static_cast<std::size_t>(i)];
            if (!star) continue;
            if (animateNewItems)
                star->AnimateFill();
            else
                star->SetFill();
        }
    };
    for (const engine::Ref<ProgressSegmentBase>& segment : ProgressSegments)
        if (segment)
            segment->FillProgress(static_cast<float>(steps) * progress, lightNewStars,
                                  animateNewItems);
    // Moves on at once, before the segments have finished, so the next fill lights any star still
    // waiting for its callback.
    ItemsAlreadyMarked = static_cast<std::uint16_t>(itemsToMark);
}

} // namespace orvanta
