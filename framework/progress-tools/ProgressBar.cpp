#include "framework/progress-tools/ProgressBar.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "framework/progress-tools/ProgressItemBase.h"
#include "framework/progress-tools/ProgressSegment.h"
#include "framework/progress-tools/ProgressStar.h"

namespace orvanta {

void ProgressBar::DrawProgressItems() {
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
    // The stars hang below the line at the top edge and stand above it at the bottom.
    const float y = (Layout == ProgressBarLayout::TopOfScreen ? -0.5f : 0.5f) *
                    static_cast<float>(first.GetHeight());
    std::vector<float> xs;
    float x = -0.5f * (1 + XItemOffset) * w * n;
    for (const engine::Ref<ProgressItemBase>& item : ProgressItems) {
        xs.push_back(x);
        if (item) item->GetTransform().SetLocalPosition({x, y, 0});
        x += (1 + XItemOffset) * static_cast<float>(item ? item->GetWidth() : first.GetWidth());
    }
    const int width = static_cast<int>(XItemPadding * 2 * w);
    for (std::size_t i = 0; i < ProgressSegments.size(); ++i) {
        ProgressSegmentBase* segment = ProgressSegments[i].Get();
        if (!segment || i + 1 >= xs.size()) continue;
        segment->GetTransform().SetLocalPosition({(xs[i] + xs[i + 1]) / 2, y, 0});
        segment->SetWidth(width);
    }
}

void ProgressBar::LayoutProgressBar() {
    const engine::Screen& screen = GetScene().GetScreen();
    const float height = static_cast<float>(screen.Height());
    // Measured from the safe area's edge, so no notch or rounded corner hides a star.
    const engine::Rect safe = screen.SafeArea();
    const float screenY = Layout == ProgressBarLayout::BottomOfScreen
                              ? safe.y + YScreenOffset * height
                              : safe.YMax() - YScreenOffset * height;
    // World space is the screen's pixels about its centre.
    const engine::Vector3 world{0, screenY - height / 2, 0};
    engine::Transform* parent = GetTransform().GetParent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    GetTransform().SetLocalPosition({0, local.y, 0});
}

} // namespace orvanta
