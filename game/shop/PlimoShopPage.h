#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/pages/PageBase.h"

#include <any>
#include <array>
#include <memory>
#include <vector>

namespace engine {
class Prefab;
class SceneObject;
} // namespace engine

namespace game {

class Application;
class CoinsWidget;
class MediaPlayer;
class OptionsProvider;
class PlimoShopItem;
class RewardPopup;

// The mascot shop: five gifts for Plimo at 35 coins each. A gift bought loses its price tag,
// the coins fly out of the widget to it and the reward popup shows Plimo with it. Buying after
// every level has been opened starts the map again, so the levels pay coins once more.
class PlimoShopPage final : public orvanta::PageBase {
public:
    static constexpr int GiftsCount = 5;
    static constexpr double CoinsFlightSeconds = 0.5;

    std::vector<engine::Ref<PlimoShopItem>> ShopItems;
    engine::Ref<game::CoinsWidget> CoinsWidget;
    std::shared_ptr<const engine::Prefab> RewardPopupTemplate;
    engine::Ref<engine::SceneObject> BackButton; // the way back to the map

    void OnNavigatedTo(const std::any& arg) override;
    void OnNavigatedToCompleted() override;
    void OnNavigatedFrom() override;

    static int Price(int index) { return ItemsPrices.at(static_cast<std::size_t>(index)); }
    bool IsPopupOpen() const { return _popupOpened; }
    // Coins are flying to a gift just bought; taps wait.
    bool IsBuying() const { return _buying; }

private:
    static constexpr std::array<int, GiftsCount> ItemsPrices{35, 35, 35, 35, 35};

    void TakeServices();
    void Refresh();
    void OnBuy(int itemIndex);
    // Every stored change of one purchase, in one commit.
    void StorePurchase(int itemIndex, int price);
    engine::Routine DeliverRoutine(int itemIndex);
    void ShowRewardPopup(const engine::Prefab* popupTemplate, int itemIndex);

    engine::Ref<Application> _application;
    std::shared_ptr<OptionsProvider> _optionsProvider;
    std::shared_ptr<MediaPlayer> _mediaPlayer;
    engine::Ref<RewardPopup> _popup;
    bool _popupOpened = false;
    bool _buying = false;
    bool _connected = false;
    std::vector<engine::Subscription> _buttons;
    engine::Subscription _popupCancel;
    engine::Subscription _popupClosed;
};

} // namespace game
