#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
} // namespace engine

namespace game::tower {

class MouseController;
class Shape;
class Tower;

// A shape sorter at night: the tower's holes each have a shape and a colour (yellow and red
// alternate); loose figures lie around, and each goes into the hole of its shape and colour.
// A figure that goes in makes a hidden one pop up where it lay, until none are left.
class TowerPage : public SortingPageBase {
public:
    enum class ShapeType { Square = 1, Circle = 2, Triangle = 3, Pentagon = 4 };
    enum class ShapeColor { Yellow = 1, Red = 2 };

    static constexpr double HintStartSeconds = 3;
    static constexpr float IntoHoleSeconds = 0.2f;
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr float FinishDelay = 2;

    // A prefab whose root carries a Shape with its View.
    std::shared_ptr<const engine::Prefab> ShapeTemplate;
    engine::Ref<game::tower::Tower> Tower;
    std::vector<engine::Vector2> EasyShapesPositions;
    std::vector<engine::Vector2> HardShapesPositions;
    engine::Ref<game::tower::MouseController> MouseController;

    void OnNavigatedTo(const std::any& arg) override;
    void OnNavigatedToCompleted() override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "tower"; }
    std::string GetBackgroundMusicName() const override { return "tower_night_ambience"; }

    // The hole shapes of this visit, in hole order.
    const std::vector<int>& GetLevelShapes() const { return _levelShapes; }
    int GetItemsCount() const { return _itemsCount; }

private:
    void CreateShapes();
    void ShowNewItem();
    const std::vector<engine::Vector2>& GetShapesStartPositions() const;
    void ShowShapeHint();

    int _itemsCount = 0;
    std::vector<int> _levelShapes;
    std::vector<int> _shapesColors;
    engine::Ref<Shape> _currentItem;
};

} // namespace game::tower
