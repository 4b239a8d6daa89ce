/*
 * Runs the mascot's shop: shows stored prices and purchases, sells gifts for coins and presents
 * each one in a reward popup. The first visit takes the services and connects the buttons; every
 * visit then refreshes the gifts from the options. A tap goes to OnBuy, which stores the purchase
 * before DeliverRoutine flies the coins and opens the popup, so leaving midway loses only the
 * show. The flags _buying and _popupOpened keep a second tap out until the delivery and the popup
 * are over.
 */
#include "game/shop/PlimoShopPage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/application/Application.h"
#include "game/levels-map/RewardPopup.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/shop/PlimoShopItem.h"
#include "game/sorting-core/CoinsWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
constexpr int FlyingCoins = 3;
// With three coins, the flights start at 0, 0.08 and 0.16 seconds.
constexpr double CoinSpacingSeconds = 0.08;
} // namespace

void PlimoShopPage::TakeServices() {
    // Services are taken once. If the application was not there yet, the next visit tries again.
    if (_application) return;
    _application = dynamic_cast<Application*>(orvanta::EntryPointBase::Current.Get());
    if (!_application) return;
    _optionsProvider = _application->AppOptions;
    _mediaPlayer = _application->AppMediaPlayer;
}

void PlimoShopPage::OnNavigatedTo(const std::any& arg) {
    PageBase::OnNavigatedTo(arg);
    TakeServices();
    // Buttons are connected on the first visit only; connecting them again would make one tap call
    // OnBuy twice.
    if (!_connected) {
        _connected = true;
        if (CoinsWidget) CoinsWidget->Init(false); // a counter here, not a button
        for (std::size_t i = 0; i < ShopItems.size(); ++i) {
            PlimoShopItem* item = ShopItems[i].Get();
            if (!item || !item->Button) continue;
            // Captured by value, so each handler keeps its own gift's index after the loop has
            // moved on.
            const int index = static_cast<int>(i);
            _buttons.push_back(item->Button->Click.Subscribe(
                [this, index](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OnBuy(index); }));
        }
        if (ShopItems.size() != GiftsCount)
            GetScene().GetLog().Warning("The mascot shop has " + std::to_string(ShopItems.size()) + " gifts, not " +
                                            std::to_string(GiftsCount),
                                        GetName());
    }
    // Shown as stored while the page slides in, so it never appears in its built state.
    Refresh();
}

void PlimoShopPage::OnNavigatedToCompleted() {
    PageBase::OnNavigatedToCompleted();
    Refresh();
    if (_mediaPlayer) _mediaPlayer->PlayBackgroundMusic("menu_music");
}

void PlimoShopPage::OnNavigatedFrom() {
    PageBase::OnNavigatedFrom();
    // The page's routines stop with it; a purchase is already stored.
    _buying = false;
}

void PlimoShopPage::Refresh() {
    if (!_optionsProvider) {
        GetScene().GetLog().Error("The mascot shop has no options; it shows its gifts unpriced", GetName());
        return;
    }
    const OptionsProvider& options = *_optionsProvider;
    if (CoinsWidget) {
        CoinsWidget->Show(!options.GetAllGiftsBought());
        CoinsWidget->SetCurrency(options.GetCurrency());
    }
    // Stops at the shorter of the two lists, so a gift without a price keeps the look it was built
    // with.
    for (std::size_t i = 0; i < ShopItems.size() && i < ItemsPrices.size(); ++i) {
        PlimoShopItem* item = ShopItems[i].Get();
        if (!item) continue;
        if (options.GetGift(static_cast<int>(i)))
            item->SetBought();
        else
            item->SetPrice(ItemsPrices[i]);
    }
}

void PlimoShopPage::OnBuy(int itemIndex) {
    // One purchase at a time, and none behind an open reward popup.
    if (_buying || _popupOpened || !_optionsProvider) return;
    if (itemIndex < 0 || itemIndex >= static_cast<int>(ItemsPrices.size())) return;
    OptionsProvider& options = *_optionsProvider;
    PlimoShopItem* item = ShopItems[static_cast<std::size_t>(itemIndex)].Get();
    // A gift already owned only shows its popup again, free of charge. Popups count gifts from 1,
    // hence the + 1.
    if (options.GetGift(itemIndex)) {
        ShowRewardPopup(RewardPopupTemplate.get(), itemIndex + 1);
        return;
    }
    const int price = ItemsPrices[static_cast<std::size_t>(itemIndex)];
    // Having exactly the price is enough: 5 coins buy a gift that costs 5.
    if (options.GetCurrency() < price) {
        // Read before the animation below is started, so that repeated taps during one shake do
        // not repeat the sound.
        const bool shaking = CoinsWidget && CoinsWidget->Animation && CoinsWidget->Animation->IsPlaying();
        if (!shaking && _mediaPlayer) _mediaPlayer->PlaySound("item_back", false, false);
        if (CoinsWidget) CoinsWidget->PlayNotEnoughCoinsAnimation();
        if (item) item->PlayShake();
        return;
    }
    if (_mediaPlayer) _mediaPlayer->PlaySound("congratulations", false, false);
    StorePurchase(itemIndex, price);
    if (CoinsWidget) {
        // The counter drops to the new amount at once, before the coins have landed.
        CoinsWidget->SetCurrency(options.GetCurrency());
        if (options.GetAllGiftsBought()) CoinsWidget->Show(false);
    }
    if (item) item->SetBought();
    GetScene().GetLog().Info("Gift " + std::to_string(itemIndex + 1) + " bought for " + std::to_string(price) +
                                 " coins",
                             GetName());
    StartRoutine(DeliverRoutine(itemIndex));
}

// The caller must already have checked that the options exist, the gift is not owned and the coins
// suffice; nothing is checked again here.
void PlimoShopPage::StorePurchase(int itemIndex, int price) {
    OptionsProvider& options = *_optionsProvider;
    const int levels = _application ? _application->LevelsCount : 35;
    // Held until the function returns, so all the writes below belong to one batch.
    const auto batch = options.BeginBatch();
    options.SetCurrency(options.GetCurrency() - price);
    options.SaveGift(itemIndex, true);
    // The sort master level doubles as the number of gifts bought: with 2 stored, this purchase
    // makes it 3.
    const int bought = options.GetSortMasterLevel() + 1;
    options.SetSortMasterLevel(bought);
    // Must come before the level check below, which reads this flag to decide whether the map
    // starts over.
    if (bought == GiftsCount) options.SetAllGiftsBought(true);
    if (options.GetOpenLevels() >= levels) {
        options.SetAllLevelsOpen(true);
        // Gifts remain: the map starts over, and its levels pay a coin again.
        if (!options.GetAllGiftsBought()) {
            // With 35 levels, all of them open and gifts left to buy, the count returns to 0 and
            // flags 0 to 34 are cleared.
            options.SetOpenLevels(0);
            for (int level = 0; level < levels; ++level)
                options.SaveLevelFlag(level, false);
        }
    }
    // The badge records the order of buying, not the gift's place in the shop: the first gift
    // bought third gets badge 3.
    options.SaveGiftBadge(itemIndex, bought);
}

engine::Routine PlimoShopPage::DeliverRoutine(int itemIndex) {
    _buying = true;
    PlimoShopItem* item = ShopItems[static_cast<std::size_t>(itemIndex)].Get();
    // The coins fly from the widget's place to the gift, one after the other.
    if (CoinsWidget && CoinsWidget->CoinTemplate && item) {
        const engine::Vector3 from = CoinsWidget->GetTransform().GetPosition();
        const engine::Vector3 to = item->GetTransform().GetPosition();
        std::vector<engine::Ref<engine::SceneObject>> coins;
        for (int i = 0; i < FlyingCoins; ++i) {
            engine::SceneObject& coin = CoinsWidget->CoinTemplate->Instantiate(GetScene(), &GetTransform());
            coin.GetTransform().SetPosition(from);
            coins.emplace_back(coin);
        }
        // The last coin starts 0.16 seconds late, so the whole show lasts that much longer than
        // one flight.
        const double total = CoinsFlightSeconds + CoinSpacingSeconds * (FlyingCoins - 1);
        double t = 0;
        while (t < total) {
            co_await engine::NextFrame();
            t += GetScene().GetTime().DeltaTime();
            for (int i = 0; i < FlyingCoins; ++i) {
                engine::SceneObject* coin = coins[static_cast<std::size_t>(i)].Get();
                // The references are checked every frame, since a coin may be destroyed while the
                // routine waits.
                if (!coin) continue;
                // The clamp holds a coin at the start until its turn comes and at the gift once it
                // has arrived.
                const double k = std::clamp((t - CoinSpacingSeconds * i) / CoinsFlightSeconds, 0.0, 1.0);
                // Smoothstep eases the flight in and out: k = 0.25 gives about 0.16 of the way and
                // k = 0.5 gives half, where the lift peaks at 120.
                const float s = static_cast<float>(k * k * (3 - 2 * k));
                // a little arc up, so they read as thrown
                const float lift = static_cast<float>(std::sin(k * 3.14159265) * 120);
                coin->GetTransform().SetPosition(
                    {from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s + lift, from.z});
                coin->SetActive(k < 1);
            }
        }
        for (auto& coin : coins)
            if (coin) GetScene().Destroy(*coin);
    }
    // Lowered just before the popup opens, with no wait between, so _popupOpened takes over the
    // blocking of taps.
    _buying = false;
    ShowRewardPopup(RewardPopupTemplate.get(), itemIndex + 1);
}

// Here itemIndex counts from 1, as the popup's views do, so the stored badge is looked up at
// itemIndex - 1.
void PlimoShopPage::ShowRewardPopup(const engine::Prefab* popupTemplate, int itemIndex) {
    if (!popupTemplate) {
        GetScene().GetLog().Warning("The mascot shop has no reward popup; the gift is not shown", GetName());
        return;
    }
    orvanta::SimpleImagePopUpBase* popup = CreateSimpleImagePopUp(popupTemplate);
    auto* reward = dynamic_cast<RewardPopup*>(popup);
    if (!reward) {
        GetScene().GetLog().Error("The mascot shop's popup template holds no reward popup", GetName());
        return;
    }
    // Set only once a usable popup exists; a failed one must not leave the shop refusing
    // purchases.
    _popupOpened = true;
    _popup = reward;
    if (_optionsProvider) reward->SetLevelBadge(_optionsProvider->GetGiftBadge(itemIndex - 1));
    reward->SetPlimoView(itemIndex);
    if (reward->CancelButton)
        _popupCancel = reward->CancelButton->Click.Subscribe([this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
            _popupOpened = false;
            if (auto& nav = orvanta::EntryPointBase::NavigationController) nav->GoBack();
        });
    // Covers closing by ways other than the cancel button. Each new popup replaces the
    // subscriptions held for the previous one.
    _popupClosed = reward->ClosedEvent.Subscribe([this] { _popupOpened = false; });
}

} // namespace game
