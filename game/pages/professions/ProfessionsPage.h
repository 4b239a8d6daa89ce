#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game::professions {

class ProfessionItem;
class Worker;

// Tools and garments to the workers of their trades: a builder, a diver, a painter and a
// gardener stand in a new order each visit; each thing waiting below goes to the worker of its
// trade (a hat or mask on the head, a tool into the hand, the rest beside them), and a hidden
// thing grows in the emptied place. Every thing comes once; the game is the same at every
// difficulty.
class ProfessionsPage : public SortingPageBase {
public:
    enum class Profession { Building = 0, Diving = 1, Drawing = 2, Gardening = 3 };
    static constexpr int ProfessionsCount = 4;

    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;
    static constexpr float NewItemAmplitude = 5;

    // Inactive templates: each thing template becomes one thing of the visit.
    std::vector<engine::Ref<ProfessionItem>> ItemsTemplates;
    std::vector<engine::Ref<Worker>> WorkersTemplates;
    engine::Ref<engine::Transform> WorkersContainer;
    // Local to ItemsContainer: as many things wait at once as there are places.
    std::vector<engine::Vector2> StartItemsPositions;
    // Local to WorkersContainer: one per worker.
    std::vector<engine::Vector2> StartWorkersPositions;

    void StartGame() override;
    void CheckCorrectPosition() override;
    // A tap over any worker tries the thing there; elsewhere it goes back.
    bool IsDropPlace(engine::Vector2 point) const override;
    std::string GetGameName() const override { return "professions"; }
    std::string GetBackgroundMusicName() const override { return "meadow_ambience"; }
    void OnNavigatedFrom() override;

    // The workers of this visit, left to right.
    const std::vector<engine::Ref<Worker>>& GetWorkers() const { return _workers; }

private:
    void CreateWorkers();
    void CreateItems();
    void InitItems();
    void ShowNewItem();
    void ShowProfessionHint();

    std::vector<engine::Ref<Worker>> _workers;
    engine::Ref<ProfessionItem> _currentItem;
};

} // namespace game::professions
