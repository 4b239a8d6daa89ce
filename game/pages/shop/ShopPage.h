#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace game::shop {

class Shop;
class ShopItem;

// A little shop: five shelves, one per kind of goods. Articles wait on the counter; each goes
// onto the shelf of its kind, where it settles at its own place, size and angle, and another
// article (picked at random) grows where it waited. Every article comes once.
class ShopPage : public SortingPageBase {
public:
    enum class ShopType { Tool = 0, Gadget = 1, Toy = 2, Fruit = 3, Baking = 4 };

    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;

    // Inactive templates: each becomes one article of the visit.
    std::vector<engine::Ref<ShopItem>> ItemsTemplates;
    std::vector<engine::Ref<Shop>> ShopParts;
    // Local to ItemsContainer: as many articles wait at once as there are places.
    std::vector<engine::Vector2> StartItemsPositions;

    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "shop"; }
    std::string GetBackgroundMusicName() const override { return "childroom_ambience"; }

private:
    void CreateItems();
    void InitItems();
    void ShowNewItem();
    void ShowShopHint();

    engine::Ref<ShopItem> _currentItem;
};

} // namespace game::shop
