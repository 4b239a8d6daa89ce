/*
 * Lays out the direct children one after another, using their box collider sizes. Start makes the
 * first arrangement; later ones come from Update, on request or every frame, or from direct calls
 * to OnReposition. Each pass collects the children, optionally sorts them, places them with
 * running offsets and then refreshes an enclosing scroll view.
 */
#include "framework/layout/UIList.h"

#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <vector>

namespace orvanta {

bool UIList::SortByName(const engine::Transform& a, const engine::Transform& b) {
    return a.GetSceneObject().GetName() < b.GetSceneObject().GetName();
}

void UIList::Start() {
    mStarted = true;
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    OnReposition();
    animateSmoothly = smooth;
}

void UIList::Update() {
    if (!RunOnlyOnce || Reposition) OnReposition();
}

void UIList::OnReposition() {
    if (!mStarted) {
        // Before Start a request is only remembered; the arrangement made by Start then fulfils
        // it.
        Reposition = true;
        return;
    }
    Reposition = false;
    engine::Transform& self = GetTransform();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < self.GetChildCount(); ++i) {
        engine::Transform* child = self.GetChild(i);
        if (sorted && hideInactive && !child->GetSceneObject().IsActiveSelf()) continue;
        children.push_back(child);
    }
    // Stable, so children with equal names keep their sibling order.
    if (sorted)
        std::stable_sort(children.begin(), children.end(),
                         [](const engine::Transform* a, const engine::Transform* b) {
                             return SortByName(*a, *b);
                         });

    const bool vertical = arrangement == Arrangement::Vertical;
    float sx = 0, sy = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Transform* child = children[i];
        if (hideInactive && !child->GetSceneObject().IsActiveSelf()) continue;
        const auto* collider = child->GetSceneObject().GetComponent<engine::BoxCollider>();
        // A child without a collider has no known size: it stays where it is and takes up no room.
        if (!collider) continue;
        const float a = collider->GetSize().x, b = collider->GetSize().y;
        // Steps back by half the first child so that its centre lands on 0 along the stacking
        // axis.
        if (i == 0) {
            if (vertical)
                sy += -b / 2;
            else
                sx += -a / 2;
        }
        // Vertically, heights of 100 and 60 give centres at y = 0 and y = -80: the first spans 50
        // to -50, the second -50 to -110.
        child->SetLocalPosition({a / 2 + sx, -(b / 2 + sy), child->GetLocalPosition().z});
        if (vertical)
            sy += b;
        else
            sx += a;
    }
    if (auto* scroll = GetComponentInParent<engine::UIScrollView>()) scroll->UpdateScrollbars();
}

} // namespace orvanta
