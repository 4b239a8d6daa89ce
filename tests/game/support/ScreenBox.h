#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace gametest {

// The world box around everything an object shows (its widgets' corners and its skeletons'
// visible parts, its children's too); none when it shows nothing with a size. World units
// are the screen's pixels about its centre.
inline std::optional<engine::Rect> ScreenBox(const engine::SceneObject& object) {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    auto add = [&](engine::Vector3 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    };
    std::vector<engine::UIWidget*> widgets;
    object.GetComponentsInChildren(widgets);
    for (const engine::UIWidget* w : widgets)
        if (w->GetWidth() > 0 && w->GetHeight() > 0 && w->GetAlpha() > 0)
            for (const engine::Vector3& c : w->GetWorldCorners())
                add(c);
    std::vector<engine::SkeletonAnimation*> skeletons;
    object.GetComponentsInChildren(skeletons);
    for (const engine::SkeletonAnimation* s : skeletons) {
        engine::Rect pose;
        if (!s->TryGetPoseBounds(pose)) continue;
        for (const engine::Vector3 c : {engine::Vector3{pose.x, pose.y, 0},
                                        {pose.XMax(), pose.y, 0},
                                        {pose.x, pose.YMax(), 0},
                                        {pose.XMax(), pose.YMax(), 0}})
            add(s->GetTransform().TransformPoint(c));
    }
    if (right < left) return std::nullopt;
    return engine::Rect{left, bottom, right - left, top - bottom};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

} // namespace gametest
