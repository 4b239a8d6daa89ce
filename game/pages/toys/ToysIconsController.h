#pragma once

#include "engine/core/Ref.h"
#include "game/sorting-core/IconsControllerBase.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

// The toys' wave icons: a row of three for the easier levels (container 0) and a row of
// four for the hardest (container 1).
class ToysIconsController : public IconsControllerBase {
public:
    static constexpr int HardLevel = 2; // zero-based difficulty of the four-wave level

    std::vector<engine::Ref<engine::UISprite>> IconsHard;
    std::vector<engine::Ref<engine::SceneObject>> IconsContainers;

    void Init(int difficultyLevel, const std::vector<int>& itemsTypes) override;
    engine::Vector3 GetIconPosition(int index) override;
    const std::vector<engine::Ref<engine::UISprite>>& GetLevelIcons() const override;

protected:
    void OnDisable() override;
};

} // namespace game
