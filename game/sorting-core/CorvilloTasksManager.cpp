/*
 * Gives the pages fixed answers whatever argument they pass, always level 0 and the
 * DifficultyLevel field, and turns the end of a game into a completed exercise.
 */
#include "game/sorting-core/CorvilloTasksManager.h"

#include "engine/core/SceneObject.h"

namespace game {

void CorvilloTasksManager::SetNavigationButtons(
    const std::vector<engine::SceneObject*>& navigationButtons, engine::Scene& scene,
    orvanta::Position homeButtonPosition) {
    // Null entries are skipped, so the list may have gaps.
    for (engine::SceneObject* button : navigationButtons)
        if (button) button->SetActive(false);
    InitHomeButton(scene, homeButtonPosition);
}

void CorvilloTasksManager::OnGameFinish() {
    CompleteExercise();
}

int CorvilloTasksManager::GetLevel(const std::any&) {
    return 0;
}

int CorvilloTasksManager::GetDifficultyLevel(const std::any&) {
    return DifficultyLevel;
}

} // namespace game
