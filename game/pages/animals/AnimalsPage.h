#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/animals/Animal.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace game {

// Animals to their homes: birds to the tree, rabbits to the hill, fish to the pond. One animal
// of each kind already sits at home as a marker; twelve others, of any mix of kinds, wait on
// the near bank, and each one sent home is replaced by a hidden one popping up in its place.
class AnimalsPage : public SortingPageBase {
public:
    static constexpr std::size_t ItemsCount = 12;
    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;
    static constexpr float SnapSeconds = 0.5f;
    static constexpr int HomeDepth = 5;
    static constexpr float PopUpAmplitude = 5;
    static constexpr float HintAlpha = 0.75f;
    static constexpr int HintOrder = 2;
    static constexpr int HintFadeMilliseconds = 300;

    // Inactive animals built from their prefabs; every animal is a copy of its prefab.
    std::vector<engine::Ref<Animal>> ItemsTemplates;
    std::vector<engine::Vector2> SnapItemsPositions; // markers of bird, rabbit, fish
    std::vector<engine::Vector2> StartItemsPositions;
    std::vector<engine::Vector2> BirdsPositions;
    std::vector<engine::Vector2> RabbitsPositions;
    std::vector<engine::Vector2> FishPositions;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    // A step for each animal of this visit's game: the page holds more than it plays.
    int GetProgressSteps() const override { return _toPlace; }
    std::string GetGameName() const override { return "animals"; }
    std::string GetBackgroundMusicName() const override { return "river_ambience"; }
    void OnNavigatedFrom() override;

    const std::vector<engine::Vector2>& GetPositions(Animal::Type type) const;
    // The animals still to be placed this visit (shown or waiting to pop up).
    const std::vector<engine::Ref<Animal>>& GetEnableItems() const { return _enableItems; }
    // The markers of this visit, bird, rabbit and fish.
    const std::vector<engine::Ref<Animal>>& GetMarkers() const { return _markers; }

private:
    void CreateItems();
    void InitEnableItems();
    void ShowNewItem(engine::Vector2 startPosition);
    void ShowHint();
    bool IsTaken(engine::Vector2 spot) const;

    std::vector<engine::Ref<Animal>> _allItems;
    std::vector<engine::Ref<Animal>> _enableItems;
    std::vector<engine::Ref<Animal>> _markers;
    std::vector<engine::Vector2> _disablePositions;
    engine::Ref<Animal> _currentItem;
    int _toPlace = 0; // animals this visit's game plays
    engine::Subscription _hintFadeTick;
    engine::Subscription _hintFadeCompleted;
};

} // namespace game
