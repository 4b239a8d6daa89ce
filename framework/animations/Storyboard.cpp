/*
 * Starts its animations together, ticks the enabled ones on each Update and completes when a pass
 * finds none enabled.
 */
#include "framework/animations/Storyboard.h"

#include "engine/core/Scene.h"

namespace orvanta {

void Storyboard::Begin() {
    IsEnabled = true;
    for (auto& child : Children) child->InitAnimation();
}

void Storyboard::Stop() {
    IsEnabled = false;
    if (IsDestroyOnStop) GetScene().Destroy(*this);
}

void Storyboard::OnCompleted() { Completed.Invoke(this, engine::EventArgs{}); }

void Storyboard::Update() {
    if (!IsEnabled) return;
    const auto dt = static_cast<float>(GetScene().GetTime().DeltaTime());
    bool running = false;
    // Index walk: a Tick handler may append animations to this storyboard.
    for (std::size_t i = 0; i < Children.size(); ++i) {
        if (!Children[i]->IsEnabled) continue;
        Children[i]->OnTick(dt);
        // Set even if this tick has just disabled the child, so completion waits for the next
        // Update.
        running = true;
    }
    if (running) return;
    IsEnabled = false;
    OnCompleted();
    // Completion destroys the storyboard whatever IsDestroyOnStop holds; that flag matters only to
    // Stop.
    GetScene().Destroy(*this);
}

} // namespace orvanta
