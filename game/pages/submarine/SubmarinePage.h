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

namespace game::submarine {

class Submarine;

// A shape sorter under the sea: the submarine's hull shows holes of six kinds in two sizes;
// each shape goes into the hole of its own kind and size, and a hidden shape pops up where it
// lay. When the last is in, the screw spins up and the submarine dives away.
class SubmarinePage : public SortingPageBase {
public:
    enum class ShapeType {
        BigCircle = 0,
        BigOval = 1,
        BigPentagon = 2,
        BigRhombus = 3,
        BigSquare = 4,
        BigTriangle = 5,
        SmallCircle = 6,
        SmallOval = 7,
        SmallPentagon = 8,
        SmallRhombus = 9,
        SmallSquare = 10,
        SmallTriangle = 11,
    };
    static constexpr int ShapeTypeCount = 12;

    static constexpr double HintStartSeconds = 3;
    static constexpr float IntoHoleSeconds = 0.2f;
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr float FinishDelay = 2;

    engine::Ref<game::submarine::Submarine> Submarine;
    std::vector<engine::Vector2> EasyShapesPositions;
    std::vector<engine::Vector2> HardShapesPositions;
    // Prefabs whose root carries a Shape with its View and its kind.
    std::vector<std::shared_ptr<const engine::Prefab>> EasyLevelShapes;
    std::vector<std::shared_ptr<const engine::Prefab>> MediumLevelShapes;
    std::vector<std::shared_ptr<const engine::Prefab>> HardLevelShapes;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "submarine"; }
    std::string GetBackgroundMusicName() const override { return "sea_ambience"; }

    int GetShapesCount() const { return DifficultyLevel == 1 ? _easyShapesCount : _shapesCount; }

private:
    void CreateShapes();
    void ShowNewItem(engine::Vector2 prevItemPosition);
    const std::vector<std::shared_ptr<const engine::Prefab>>& GetLevelShapes() const;
    const std::vector<engine::Vector2>& GetLevelStartPosition() const;
    void ShowShapeHint();

    int _easyShapesCount = 6;
    int _shapesCount = 16;
};

} // namespace game::submarine
