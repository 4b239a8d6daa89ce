#pragma once

#include "game/sorting-core/SortingGameTasksManager.h"

namespace game {

// The manager used when the pages run inside the companion app: one fixed level and
// difficulty, the page's own buttons hidden, the host's home button and exercise report.
class CorvilloTasksManager : public SortingGameTasksManager {
public:
    int DifficultyLevel = 0;

    void SetNavigationButtons(const std::vector<engine::SceneObject*>& navigationButtons,
                              engine::Scene& scene, orvanta::Position homeButtonPosition) override;
    void OnGameFinish() override;
    int GetLevel(const std::any& arg) override;
    int GetDifficultyLevel(const std::any& arg) override;
};

} // namespace game
