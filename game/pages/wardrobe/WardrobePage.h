#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/wardrobe/WardrobeItem.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace game {

// One difficulty's spots of one kind of clothing, local to the items' container.
struct TargetPositions {
    std::vector<engine::Vector2> Positions;
};

// Clothes into the wardrobe by kind. One piece of each kind already sits in the wardrobe as a
// marker; the child puts each waiting piece near the spots of its kind, where it goes to the
// next free spot, and a hidden piece pops up where it lay, until every piece is put away.
class WardrobePage : public SortingPageBase {
public:
    static constexpr float MarkerSeconds = 0.5f;
    static constexpr float SnapSeconds = 0.5f;
    static constexpr int SnapDepth = 5;
    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;
    static constexpr float PopUpAmplitude = 5;

    // Inactive scene objects built from prefabs; every piece is a copy of one of them.
    std::vector<engine::Ref<WardrobeItem>> ItemsTemplates;
    std::vector<engine::Vector2> WardrobeItemsPositions; // cap, jacket, shorts, shoes markers
    std::vector<engine::Vector2> StartItemsPositions;
    // One entry per difficulty, index DifficultyLevel - 1.
    std::vector<TargetPositions> CapsPositions;
    std::vector<TargetPositions> JacketsPositions;
    std::vector<TargetPositions> ShortsPositions;
    std::vector<TargetPositions> ShoesPositions;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "wardrobe"; }
    std::string GetBackgroundMusicName() const override { return "childroom_ambience"; }
    void OnNavigatedFrom() override;

    int GetItemsCount() const { return _itemsCount; }
    // The spots of a kind at a difficulty index; empty when the layout has none.
    const std::vector<engine::Vector2>& GetPositions(WardrobeItem::Name itemName,
                                                     int itemLevel) const;
    const std::vector<engine::Ref<WardrobeItem>>& GetMarkers() const { return _markers; }
    const std::vector<engine::Ref<WardrobeItem>>& GetEnableItems() const { return _enableItems; }
    const std::vector<engine::Vector2>& GetDisablePositions() const { return _disablePositions; }

private:
    void CreateItems();
    void InitMarkers();
    void InitEnableItems();
    void ShowNewItem();
    void ShowHint();
    bool IsTaken(engine::Vector2 position) const;

    std::vector<engine::Ref<WardrobeItem>> _allItems;
    std::vector<engine::Ref<WardrobeItem>> _enableItems;
    std::vector<engine::Ref<WardrobeItem>> _markers;
    std::vector<engine::Vector2> _disablePositions;
    int _itemsCount = 0;
    engine::Ref<WardrobeItem> _currentItem;
};

} // namespace game
