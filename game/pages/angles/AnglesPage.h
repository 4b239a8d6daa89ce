#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
class Transform;
class UIWidget;
} // namespace engine

namespace game::angles {

class AnglesIconsController;
class Bird;
class BirdItem;

// School things into the pockets of birds by the angle they are turned by. Things come in
// waves, one kind per wave and one thing per bird; each bird stands for one angle. When a
// wave is stowed the next flies out of its icon; after the last wave the level is done.
class AnglesPage : public SortingPageBase {
public:
    enum class Angle { Zero = 0, FourtyFive = 45, MinusFourtyFive = -45, MinusNinety = 90 };
    enum class ItemType { Pencil = 0, Eraser = 1, Ruler = 2, Clip = 3, Notebook = 4 };

    static constexpr double FirstWaveDelay = 2;
    static constexpr double NextWaveDelay = 1;
    static constexpr double ItemsInterval = 0.2;
    static constexpr float FlightSeconds = 0.75f;
    static constexpr double HintStartSeconds = 5;
    static constexpr float IntoPocketSeconds = 0.2f;
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr int StowedDepth = 5;
    static constexpr float FinishDelay = 2;

    // The thing template (a BirdItem on its root), copied for every thing of a visit.
    std::shared_ptr<const engine::Prefab> ItemTemplate;
    engine::Ref<engine::Transform> BirdsContainer;
    engine::Ref<AnglesIconsController> IconsController;
    // Inactive templates of the birds of 0, 45, -45 and 90 degrees, in this order.
    std::vector<engine::Ref<Bird>> BirdsTemplates;
    std::vector<engine::Vector2> EasyStartPositions;
    std::vector<engine::Vector2> HardStartPositions;
    std::vector<engine::Vector2> EasyBirdsPositions;
    std::vector<engine::Vector2> HardBirdsPositions;
    // The foreground strip the birds stand behind.
    engine::Ref<engine::UIWidget> Birdslayer;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    // A tap over a bird tries the thing there; a tap on the meadow puts it back.
    bool IsDropPlace(engine::Vector2 point) const override;
    // A star a wave, lit as each wave is stowed.
    int GetProgressSteps() const override { return _maxItemsCount; }
    int GetProgressDone() const override { return _currentItemType; }
    std::string GetGameName() const override { return "angles"; }
    std::string GetBackgroundMusicName() const override { return "meadow_ambience"; }
    void OnNavigatedFrom() override;

    // The birds of this visit, in creation order.
    const std::vector<engine::Ref<Bird>>& GetBirds() const { return _birds; }
    // The kinds of this visit, in wave order.
    const std::vector<int>& GetCurrentLevelItems() const { return _currentLevelItems; }
    int GetCurrentWave() const { return _currentItemType; }
    int GetWavesCount() const { return _maxItemsCount; }

private:
    void CreateBirds();
    void CreateItems();
    engine::Routine ShowItems(double delay);
    void WaveStowed();
    const std::vector<engine::Vector2>& GetLevelStartPosition() const;
    const std::vector<engine::Vector2>& GetLevelBirdsPositions() const;
    int GetRandomItem();
    void ShowAngleHint();
    void Stow(BirdItem& thing, Bird& bird);

    int _currentItemType = 0;
    int _maxItemsCount = 0;
    bool _waveArriving = false; // a wave is still flying out of its icon
    std::vector<int> _levelItems;
    std::vector<int> _levelAngles;
    std::vector<Angle> _angles;
    std::vector<engine::Ref<BirdItem>> _enableItems;
    std::vector<engine::Ref<Bird>> _birds;
    std::vector<int> _currentLevelItems;
};

} // namespace game::angles
