/*
 * Places a row of stars and segments and moves the whole row to a screen edge. The work has two
 * levels: LayoutItems sets the children's positions relative to the bar, then LayoutProgressBar
 * positions the bar itself, using the row width that the first step produced. The base's
 * DrawProgressItems calls them in that order. Later changes of screen size only raise _layoutDue,
 * and LateUpdate repeats the second step alone.
 */
#include "framework/progress-tools/ProgressBar.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "framework/progress-tools/ProgressItemBase.h"
#include "framework/progress-tools/ProgressSegment.h"
#include "framework/progress-tools/ProgressStar.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

void ProgressBar::DrawProgressItems() {
    // Set before the base call, which clears Root's children and parents the new ones to it. Since
    // Root is the bar's own transform, any other child of the bar is removed as well.
    Root = GetTransform();
    ProgressBarBase::DrawProgressItems();
}

void ProgressBar::InitProgressSegment(ProgressSegmentBase& segment) {
    if (auto* toolkit = dynamic_cast<ProgressSegment*>(&segment)) toolkit->SetDepth(ItemDepth);
}

void ProgressBar::InitProgressItem(ProgressItemBase& item) {
    if (auto* star = dynamic_cast<ProgressStar*>(&item)) star->SetDepth(ItemDepth);
}

void ProgressBar::LayoutItems() {
    if (ProgressItems.empty() || !ProgressItems.front()) return;
    const ProgressItemBase& first = *ProgressItems.front();
    const float w = static_cast<float>(first.GetWidth());
    const float n = static_cast<float>(ProgressSegments.size());
    // The stars hang below the line at the top edge and stand above it at the bottom; a bar
    // in place is centred on its line.
    const float lift = Layout == ProgressBarLayout::TopOfScreen      ? -0.5f
                       : Layout == ProgressBarLayout::BottomOfScreen ? 0.5f
                                                                     : 0.0f;
    const float y = lift * static_cast<float>(first.GetHeight());
    std::vector<float> xs;
    // Starts half a row left of the centre, so the row is symmetric about the bar's origin. With
    // stars 100 wide, five segments and XItemOffset 0.4, the pitch is 140 and the six stars stand
    // at -350, -210, -70, 70, 210 and 350.
    float x = -0.5f * (1 + XItemOffset) * w * n;
    for (const engine::Ref<ProgressItemBase>& item : ProgressItems) {
        xs.push_back(x);
        if (item) item->GetTransform().SetLocalPosition({x, y, 0});
        // A missing star still takes up the first star's width, so the others keep their places.
        x += (1 + XItemOffset) * static_cast<float>(item ? item->GetWidth() : first.GetWidth());
    }
    // With stars 100 wide and XItemPadding 0.32 this is 64, while the gap between two stars is
    // only 40, so each end of a segment reaches 12 under its star.
    const int width = static_cast<int>(XItemPadding * 2 * w);
    for (std::size_t i = 0; i < ProgressSegments.size(); ++i) {
        ProgressSegmentBase* segment = ProgressSegments[i].Get();
        // A segment needs a star position on both sides; one without is left where it is.
        if (!segment || i + 1 >= xs.size()) continue;
        segment->GetTransform().SetLocalPosition({(xs[i] + xs[i + 1]) / 2, y, 0});
        segment->SetWidth(width);
    }
}

void ProgressBar::LayoutProgressBar() {
    _layoutDue = false;
    if (Layout == ProgressBarLayout::InPlace) return;
    const engine::Screen& screen = GetScene().GetScreen();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // Measured from the safe area's edge, so no notch or rounded corner hides a star.
    const engine::Rect safe = screen.SafeArea();
    // The one margin, taken from the screen height, serves for the top or bottom and for both
    // sides.
    const float edge = YScreenOffset * height;
    const float screenY =
        Layout == ProgressBarLayout::BottomOfScreen ? safe.y + edge : safe.YMax() - edge;
    // The whole row stays inside the safe area; one wider than it stays in the middle.
    const float half = HalfScreenWidth();
    const float left = safe.x + edge + half;
    const float right = safe.XMax() - edge - half;
    // The test also guards std::clamp, whose result is undefined when the lower bound exceeds the
    // upper.
    const float screenX = left <= right
                              ? std::clamp(safe.x + XScreenAnchor * safe.width, left, right)
                              : safe.Center().x;
    // World space is the screen's pixels about its centre.
    const engine::Vector3 world{screenX - width / 2, screenY - height / 2, 0};
    engine::Transform* parent = GetTransform().GetParent();
    // The position is stored relative to the parent, so the parent's scale and offset have to be
    // taken out first.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    GetTransform().SetLocalPosition({local.x, local.y, 0});
}

// Reads the stars' current positions, so LayoutItems must have run. The scale turns local units
// into pixels, and its absolute value keeps a mirrored bar from giving a negative width.
float ProgressBar::HalfScreenWidth() const {
    if (ProgressItems.empty() || !ProgressItems.front() || !ProgressItems.back()) return 0;
    const ProgressItemBase& first = *ProgressItems.front();
    const ProgressItemBase& last = *ProgressItems.back();
    const float from = first.GetTransform().GetLocalPosition().x - first.GetWidth() / 2.0f;
    const float to = last.GetTransform().GetLocalPosition().x + last.GetWidth() / 2.0f;
    return (to - from) / 2 * std::abs(GetTransform().GetLossyScale().x);
}

void ProgressBar::OnEnable() {
    ProgressBarBase::OnEnable();
    // The screen may have changed while the bar was hidden.
    _layoutDue = true;
    _screenResized =
        GetScene().GetScreen().SizeChanged.Subscribe([this](int, int) { _layoutDue = true; });
}

void ProgressBar::LateUpdate() {
    // The flag stays up until the bar is built, so a resize before that is not lost.
    if (_layoutDue && IsBuilt()) LayoutProgressBar();
}

} // namespace orvanta
