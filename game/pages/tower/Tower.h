#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class SceneObject;
class UITexture;
} // namespace engine

namespace game::tower {

class Shape;
class TowerShape;

// The tower of the level: its picture (3, 4 or 5 holes) and the holes of that picture, each
// given a shape by the level and a colour by its place (yellow, red, yellow, ...).
class Tower : public engine::Component {
public:
    static constexpr const char* TexturePrefix = "Art/Tower/tower_";
    static constexpr float HalfWidth = 230;
    // How far above or below a hole's centre a figure still goes in, for towers 1 to 3.
    static constexpr float VerticalTolerance[3] = {200, 150, 100};

    engine::Ref<engine::UITexture> View;
    std::vector<engine::Ref<engine::SceneObject>> ShapsContainers;
    std::vector<engine::Ref<TowerShape>> Tower1Shapes;
    std::vector<engine::Ref<TowerShape>> Tower2Shapes;
    std::vector<engine::Ref<TowerShape>> Tower3Shapes;
    engine::Ref<TowerShape> TargetShape;

    void Init(int towerNumber, const std::vector<int>& towerShapes);
    // Whether the figure lies over a hole of its own shape and colour; that hole becomes
    // TargetShape.
    bool Check(const Shape& item);
    std::vector<int> GetTowerShapesColors() const;
    // The centre (figures' frame) of the first hole of that shape and colour; zero when none.
    engine::Vector2 GetTargetPosition(int shapeType, int shapeColor);
    int GetTowerNumber() const { return _towerNumber; }
    const std::vector<engine::Ref<TowerShape>>& GetCurrentShapes() const { return _currentShapes; }

protected:
    // The picture is the page's largest: a page left lets it go. A shown page gets it back
    // from its next level (Init), else in its first update.
    void Update() override;
    void OnDisable() override;

private:
    const std::vector<engine::Ref<TowerShape>>& GetShapesByIndex(int index) const;
    void ShowPicture();

    std::vector<engine::Ref<TowerShape>> _currentShapes;
    int _towerNumber = 1;
    bool _pictureLetGo = false;
};

} // namespace game::tower
