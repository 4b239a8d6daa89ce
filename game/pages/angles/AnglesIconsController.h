#pragma once

#include "engine/core/Ref.h"
#include "game/sorting-core/IconsControllerBase.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game::angles {

// The angles page's wave icons: rows of three, four and five for difficulty 1, 2 and 3, each
// in its own container.
class AnglesIconsController : public IconsControllerBase {
public:
    std::vector<engine::Ref<engine::UISprite>> IconsMedium;
    std::vector<engine::Ref<engine::UISprite>> IconsHard;
    std::vector<engine::Ref<engine::SceneObject>> IconsContainers;

    void Init(int difficultyLevel, const std::vector<int>& itemsTypes) override;
    engine::Vector3 GetIconPosition(int index) override;
    const std::vector<engine::Ref<engine::UISprite>>& GetLevelIcons() const override;

protected:
    void OnDisable() override;
};

} // namespace game::angles
