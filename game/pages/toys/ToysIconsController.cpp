/*
 * Picks the icon row that fits the difficulty, names its icons after the wave types and hides both
 * rows again when disabled.
 */
#include "game/pages/toys/ToysIconsController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"

namespace game {

const std::vector<engine::Ref<engine::UISprite>>& ToysIconsController::GetLevelIcons() const {
    return DifficultyLevel == HardLevel ? IconsHard : Icons;
}

// The page counts difficulties from 1 and HardLevel from 0, so level 3 is stored as 2 and picks
// the row of four. The field must be set before GetLevelIcons is called.
void ToysIconsController::Init(int difficultyLevel, const std::vector<int>& itemsTypes) {
    DifficultyLevel = difficultyLevel - 1;
    const std::size_t shown = DifficultyLevel == HardLevel ? 1 : 0;
    if (shown < IconsContainers.size() && IconsContainers[shown])
        IconsContainers[shown]->SetActive(true);
    NameIcons(GetLevelIcons(), itemsTypes);
}

engine::Vector3 ToysIconsController::GetIconPosition(int index) {
    return IconPosition(GetLevelIcons(), index);
}

void ToysIconsController::OnDisable() {
    IconsControllerBase::OnDisable();
    ResetScales(GetLevelIcons());
    for (const auto& container : IconsContainers)
        if (container) container->SetActive(false);
}

} // namespace game
