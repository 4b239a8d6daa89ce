/*
 * Supplies empty defaults for the steps around a task, so a page can call them without checking
 * for a host; only SetPageBase has an effect, keeping the page for derived classes.
 */
#include "framework/module-host/TasksManagerBase.h"

#include "framework/pages/NavigationControl.h"

namespace orvanta {

// The host supplies these buttons and reactions; a stand-alone build has no host.
void TasksManagerBase::SetRepeatAssignmentButton(engine::SceneObject*, std::function<void()>,
                                                 engine::Scene&, Position) {}
void TasksManagerBase::SetRepeatAssignmentInteractable(bool) {}
void TasksManagerBase::SetNavigationButtons(const std::vector<engine::SceneObject*>&,
                                            engine::Scene&, Position) {}
void TasksManagerBase::OnGameFinish() {}
void TasksManagerBase::SetPageBase(NavigationControl& pageBase) {
    PageBase = pageBase;
}
// Not virtual, unlike SetRepeatAssignmentButton, so a call through this type ends here whatever a
// derived class declares.
void TasksManagerBase::InitRepeatAssignmentButton(std::function<void()>, engine::Scene&, Position) {
}
void TasksManagerBase::InitHomeButton(engine::Scene&, Position) {}
void TasksManagerBase::CompleteExercise() {}

} // namespace orvanta
