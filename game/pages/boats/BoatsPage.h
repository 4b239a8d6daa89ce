#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace game {

class Boat;
class Pier;

// Boats to piers by their number of lifebuoys. Each of the three piers has a marker boat
// moored that shows its number; the child moors every floating boat at the pier of its count,
// and a hidden boat pops up where a moored one floated, until every boat is moored.
class BoatsPage : public SortingPageBase {
public:
    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;
    static constexpr float PopUpAmplitude = 5;
    // Where the hand takes a boat: this far from its pier's place.
    static constexpr engine::Vector2 HintTargetOffset{400, 150};
    static constexpr float HintAlpha = 0.75f;
    static constexpr int HintFadeMilliseconds = 300;

    // An inactive boat built from the boat prefab; every boat is a copy of its prefab.
    engine::Ref<Boat> BoatTemplate;
    std::vector<engine::Ref<Pier>> Piers;
    std::vector<engine::Vector2> StartBoatsPositions; // local to ItemsContainer
    std::vector<engine::Vector2> EasyPositions;        // berths, local to a pier
    std::vector<engine::Vector2> HardTargetPierPositions;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "boats"; }
    std::string GetBackgroundMusicName() const override { return "sea_ambience"; }
    void OnNavigatedFrom() override;

    // The piers' numbers of this visit, in pier order.
    const std::vector<int>& GetPiersNumbers() const { return _piersNumbers; }
    int GetItemsCount() const { return _itemsCount; }
    // The berth list of this difficulty.
    const std::vector<engine::Vector2>& GetPositionsByLevel() const;

private:
    void CreateBoats();
    void InitPiers();
    void InitBoats();
    void ShowNewItem(const Boat& dropped);
    void ShowHint();
    int GetRandomLifebuoysCount();

    std::vector<int> _levelLifebuoys;
    std::vector<int> _piersNumbers;
    int _itemsCount = 0;
    engine::Ref<Boat> _currentItem;
    engine::Subscription _hintFadeTick;
    engine::Subscription _hintFadeCompleted;
};

} // namespace game
