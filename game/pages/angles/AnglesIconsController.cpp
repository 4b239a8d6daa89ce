#include "game/pages/angles/AnglesIconsController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"

namespace game::angles {

const std::vector<engine::Ref<engine::UISprite>>& AnglesIconsController::GetLevelIcons() const {
    return DifficultyLevel == 2 ? IconsHard : DifficultyLevel == 1 ? IconsMedium : Icons;
}

void AnglesIconsController::Init(int difficultyLevel, const std::vector<int>& itemsTypes) {
    DifficultyLevel = difficultyLevel - 1;
    const auto row = static_cast<std::size_t>(DifficultyLevel);
    if (row < IconsContainers.size() && IconsContainers[row]) IconsContainers[row]->SetActive(true);
    NameIcons(GetLevelIcons(), itemsTypes);
}

engine::Vector3 AnglesIconsController::GetIconPosition(int index) {
    return IconPosition(GetLevelIcons(), index);
}

void AnglesIconsController::OnDisable() {
    // The base stops a shrink under way, so an icon shrunk on a left page is whole next time.
    IconsControllerBase::OnDisable();
    ResetScales(GetLevelIcons());
    for (const auto& container : IconsContainers)
        if (container) container->SetActive(false);
}

} // namespace game::angles
