#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace game {

class IconsControllerBase;
class Robot;
class RobotItem;

// Parts onto robots by number. Three numbered robots stand in a garage; parts come in four
// waves (hats, glasses, trousers, tools, in a new order each visit), one part per robot, out
// of the wave's icon. A part dropped on its own robot rides on the matching bone; after the
// fourth wave the level is done. Every difficulty plays alike.
class RobotsPage : public SortingPageBase {
public:
    static constexpr int ItemsCount = 12;
    static constexpr int MaxItemsTypes = 4;
    static constexpr double FirstWaveDelay = 2;
    static constexpr double NextWaveDelay = 1;
    static constexpr double ItemsInterval = 0.2;
    static constexpr float FlightSeconds = 0.75f;
    static constexpr double HintStartSeconds = 5;
    static constexpr float FinishDelay = 2;

    // One inactive template per (type, robot); a part is a copy of its template's prefab.
    std::vector<engine::Ref<RobotItem>> ItemsTemplates;
    std::vector<engine::Ref<Robot>> Robots;
    engine::Ref<IconsControllerBase> IconsController;
    // Where the parts of a wave wait (local to ItemsContainer), one per robot.
    std::vector<engine::Vector2> StartItemsPositions;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    // A tap over any robot tries the part there; elsewhere it goes back.
    bool IsDropPlace(engine::Vector2 point) const override;
    // A star a wave.
    int GetProgressSteps() const override { return MaxItemsTypes; }
    int GetProgressDone() const override { return _currentItemType; }
    std::string GetGameName() const override { return "robots"; }
    std::string GetBackgroundMusicName() const override { return "robots_garage_ambience"; }
    void OnNavigatedFrom() override;

    // The part types of this visit in wave order, and the wave under way.
    const std::vector<int>& GetCurrentLevelItems() const { return _currentLevelItems; }
    int GetCurrentWave() const { return _currentItemType; }
    // The robot a part belongs to (null when none has its number).
    Robot* RobotFor(const RobotItem& item) const;

private:
    void CreateItems();
    engine::Routine ShowItems(double delay);
    int GetRandomItem();
    void ShowRobotHint();

    int _currentItemType = 0;
    std::vector<int> _levelItems;
    std::vector<int> _currentLevelItems;
    std::vector<engine::Ref<RobotItem>> _enableItems;
};

} // namespace game
