#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class Box;
class Toy;
class ToysIconsController;

// Toys into boxes by colour. Toys come in waves, one toy type per wave and one toy per box;
// when a wave is all in boxes the next one flies out of its icon, and after the last wave
// the level is done.
class ToysPage : public SortingPageBase {
public:
    enum class Color { Green = 1, Yellow = 2, Purple = 3, Blue = 4 };

    // Templates are inactive scene objects built from prefabs; a toy is a copy of its
    // template's prefab. One toy template per (type, colour), one box template per colour.
    std::vector<engine::Ref<Toy>> ToysTemplates;
    std::vector<engine::Ref<Box>> BoxesTemplates;
    engine::Ref<engine::Transform> BoxesContainer;
    engine::Ref<ToysIconsController> IconsController;
    std::vector<engine::Vector2> EasyBoxesPositions;
    std::vector<engine::Vector2> HardBoxesPositions;
    std::vector<engine::Vector2> EasyToysStartPositions;
    std::vector<engine::Vector2> HardToysStartPositions;
    std::vector<engine::Vector2> EasyToysPositions;
    std::vector<engine::Vector2> HardToysPositions;

    static constexpr double FirstWaveDelay = 2;
    static constexpr double NextWaveDelay = 1;
    static constexpr double ToysInterval = 0.2;
    static constexpr float FlightSeconds = 0.75f;
    static constexpr double HintStartSeconds = 5;
    static constexpr float FinishDelay = 2;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    // A tap over any box tries the toy there; a tap on the floor puts it back.
    bool IsDropPlace(engine::Vector2 point) const override;
    // A star a wave: few big stars, lit as each shelf of toys is put away.
    int GetProgressSteps() const override { return _maxToysTypes; }
    int GetProgressDone() const override { return _currentToyType; }
    std::string GetGameName() const override { return "toys"; }
    std::string GetBackgroundMusicName() const override { return "childroom_ambience"; }
    void OnNavigatedFrom() override;

    // The boxes of this visit, in creation order.
    const std::vector<engine::Ref<Box>>& GetBoxes() const { return _boxes; }
    // The toy types of this visit in wave order.
    const std::vector<int>& GetCurrentLevelToys() const { return _currentLevelToys; }
    int GetCurrentWave() const { return _currentToyType; }

private:
    void CreateBoxes();
    void CreateItems();
    engine::Routine ShowItems(double delay);
    int GetRandomColor();
    int GetRandomToy();
    const std::vector<engine::Vector2>& GetLevelBoxesPositions() const;
    const std::vector<engine::Vector2>& GetLevelStartPosition() const;
    const std::vector<engine::Vector2>& GetToysTargetPositions() const;
    void ShowToyHint();

    std::vector<int> _colors;
    std::vector<engine::Ref<Box>> _boxes;
    std::vector<engine::Ref<Toy>> _enableItems;
    std::vector<int> _levelItems;
    std::vector<int> _currentLevelToys;
    int _toysCount = 0;
    int _currentToyType = 0;
    int _maxToysTypes = 0;
};

} // namespace game
