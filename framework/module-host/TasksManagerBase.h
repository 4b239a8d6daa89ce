#pragma once

#include "engine/core/Ref.h"
#include "framework/layout/Position.h"

#include <functional>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace orvanta {

class NavigationControl;

// What a page asks about where its task comes from and what happens when it is done. The
// stand-alone game and a hosting app answer differently; here every host-facing step is empty.
class TasksManagerBase {
public:
    virtual ~TasksManagerBase() = default;

    virtual void SetRepeatAssignmentButton(engine::SceneObject* existingButton,
                                           std::function<void()> action, engine::Scene& scene,
                                           Position buttonPosition);
    virtual void SetRepeatAssignmentInteractable(bool interactable);
    virtual void SetNavigationButtons(const std::vector<engine::SceneObject*>& navigationButtons,
                                      engine::Scene& scene, Position homeButtonPosition);
    virtual void OnGameFinish();
    virtual void SetPageBase(NavigationControl& pageBase);

    void InitRepeatAssignmentButton(std::function<void()> action, engine::Scene& scene,
                                    Position buttonPosition);
    void InitHomeButton(engine::Scene& scene, Position buttonPosition);
    void CompleteExercise();

protected:
    engine::Ref<NavigationControl> PageBase;
};

} // namespace orvanta
