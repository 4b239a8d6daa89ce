#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class UISprite;
} // namespace engine

namespace orvanta {
class Storyboard;
} // namespace orvanta

namespace game {

// The row of wave icons: one icon per wave, named after the wave's item type; the items of a
// wave fly out of its icon, which then shrinks away.
class IconsControllerBase : public engine::Component {
public:
    std::vector<engine::Ref<engine::UISprite>> Icons;
    int Index = 0;
    int DifficultyLevel = 0; // zero-based

    virtual void Init(int difficultyLevel, const std::vector<int>& itemsTypes);
    // The world position of the wave's icon.
    virtual engine::Vector3 GetIconPosition(int index);
    virtual const std::vector<engine::Ref<engine::UISprite>>& GetLevelIcons() const;
    void Hide();

protected:
    void OnDisable() override;
    // Names the icons of `icons` after the item types.
    void NameIcons(const std::vector<engine::Ref<engine::UISprite>>& icons,
                   const std::vector<int>& itemsTypes);
    engine::Vector3 IconPosition(const std::vector<engine::Ref<engine::UISprite>>& icons,
                                 int index);
    static void ResetScales(const std::vector<engine::Ref<engine::UISprite>>& icons);

    engine::Ref<orvanta::Storyboard> _storyboard;
};

} // namespace game
