#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventArgs.h"
#include "framework/animations/SimpleAnimationBase.h"

#include <memory>
#include <vector>

namespace orvanta {

// Runs its child animations every frame with the frame time step. When none is running any
// more it raises Completed (one frame after the last value) and removes itself.
class Storyboard : public engine::Component {
public:
    std::vector<std::unique_ptr<SimpleAnimationBase>> Children;
    bool IsEnabled = false;
    bool IsDestroyOnStop = true;
    engine::Event<Storyboard*, const engine::EventArgs&> Completed;

    // Appends an animation and answers it for setting up.
    template <class T> T& Add() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        Children.push_back(std::move(owned));
        return ref;
    }

    // Starts (or restarts) every child from the beginning.
    void Begin();
    // Stops without Completed; removes the component when IsDestroyOnStop.
    void Stop();

protected:
    virtual void OnCompleted();
    void Update() override;
};

} // namespace orvanta
