/*
 * Draws one segment as a full-length sprite with a coloured one on top, and animates the coloured
 * width. SetWidth must come before FillProgress, which takes its target from the full sprite's
 * width. Each fill runs on a new storyboard after stopping the previous one.
 */
#include "framework/progress-tools/ProgressSegment.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Linear.h"
#include "framework/animations/Storyboard.h"

#include <algorithm>
#include <memory>

namespace orvanta {

void ProgressSegment::Start() {
    SetEmpty();
}

void ProgressSegment::SetDepth(int depth) {
    if (Unmarked) Unmarked->SetDepth(depth - 2);
    if (Marked) Marked->SetDepth(depth - 1);
}

void ProgressSegment::SetEmpty() {
    if (Marked) Marked->SetWidth(1);
}

void ProgressSegment::SetWidth(int width) {
    if (!Unmarked) return;
    Unmarked->SetWidth(static_cast<float>(width));
    if (!Marked) return;
    const engine::Vector3 p = Unmarked->GetTransform().GetLocalPosition();
    // Puts the coloured sprite at the left end: a segment 64 wide centred on 0 has it start at
    // -32. Its width is left alone.
    Marked->GetTransform().SetLocalPosition({p.x - static_cast<float>(width) * 0.5f, p.y, p.z});
}

void ProgressSegment::FillProgress(float progress, std::function<void()> callback, bool animate) {
    if (!Marked || !Unmarked) return;
    // No lower limit: a segment right of the progress asks for zero or less, which the
    // toolkit draws at its smallest width.
    const int target = static_cast<int>(std::min(progress - CountMarketStarsBefore, 1.0f) *
                                        static_cast<float>(Unmarked->GetWidth()));
    if (target == Marked->GetWidth()) return;
    if (_storyboard) _storyboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
    auto& animation = storyboard.Add<DoubleAnimation>();
    // Starts from the width now showing, so a fill that interrupts another goes on without a jump.
    animation.From = static_cast<float>(Marked->GetWidth());
    animation.To = static_cast<float>(target);
    // An unanimated fill takes the same route with zero duration, so the callback still comes
    // through Completed.
    animation.Duration = engine::Seconds(animate ? FillSeconds : 0.0);
    animation.SetEasingFunction(std::make_unique<Linear>());
    engine::Ref<engine::UISprite> marked = Marked;
    _tick = animation.Tick.Subscribe([marked](const SimpleAnimationBase::Value& v) {
        if (marked) marked->SetWidth(static_cast<float>(static_cast<int>(std::get<float>(v))));
    });
    _completed = storyboard.Completed.Subscribe(
        [done = std::move(callback)](Storyboard*, const engine::EventArgs&) {
            if (done) done();
        });
    _storyboard = storyboard;
    storyboard.Begin();
}

} // namespace orvanta
