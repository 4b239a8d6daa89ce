#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace game::monkey {

class Monkey;
class MonkeyItem;

// A clearing with four busy monkeys: one washes dishes, one is a nurse, one plays with toys
// and one does gym. Objects wait at the start places; each goes to the monkey of its kind,
// which takes it (some into its moving hand), and the next object grows where it waited.
// Every object template comes once.
class MonkeyPage : public SortingPageBase {
public:
    enum class MonkeyType { Dishes = 0, Medicine = 1, Toys = 2, Gym = 3 };

    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;

    // Inactive templates: each becomes one object of the visit.
    std::vector<engine::Ref<MonkeyItem>> ItemsTemplates;
    // One per kind, in the items' frame.
    std::vector<engine::Ref<Monkey>> Monkeys;
    // Local to ItemsContainer: as many objects wait at once as there are places.
    std::vector<engine::Vector2> StartItemsPositions;

    void OnNavigatedToCompleted() override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "monkey"; }
    std::string GetBackgroundMusicName() const override { return "meadow_ambience"; }

private:
    void CreateItems();
    void InitItems();
    void ShowNewItem();
    void ShowMonkeyHint();
    // Lifting an object makes every monkey stop and hold out its hands; letting go, they go on.
    void OnItemDepthChanged(const MonkeyItem& item);

    engine::Ref<MonkeyItem> _currentItem;
};

} // namespace game::monkey
