/*
 * Shows the coin count and animates coins coming in. AddCurrency clears an earlier flight, then
 * either launches a new coin or, when none can be shown, goes straight to Arrive. Both ways meet
 * in Arrive, so the bounce, the new count and the caller's action follow in the same order. The
 * coin, its storyboard and its two subscriptions are kept in fields, which each new flight
 * replaces.
 */
#include "game/sorting-core/CoinsWidget.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector3Animation.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonNavigateTo.h"

#include <string>
#include <utility>

namespace game {

void CoinsWidget::Init(bool clickable) {
    if (TapCollider) TapCollider->SetEnabled(clickable);
    if (!clickable) return;
    if (!TargetPage) {
        // The mascot shop is not built yet: a tap does nothing.
        GetScene().GetLog().Info("Coins widget has no shop page to open", GetName());
        return;
    }
    auto* button = GetComponent<orvanta::UIButtonNavigateTo>();
    // An existing button is reused, so calling Init again only sets its target anew.
    if (!button) button = &GetSceneObject().AddComponent<orvanta::UIButtonNavigateTo>();
    button->TargetPanel = TargetPage->GetSceneObject();
}

void CoinsWidget::Show(bool show) {
    GetSceneObject().SetActive(show);
}

void CoinsWidget::SetCurrency(int count) {
    if (Label) Label->SetText(std::to_string(count));
}

// currencyCount is the new total, not the amount gained: with 30 on the label, passing 40 shows
// 40, not 70.
void CoinsWidget::AddCurrency(engine::Vector2 from, int currencyCount,
                              std::function<void()> completeAction) {
    if (_coinStoryboard) _coinStoryboard->Stop();
    if (_coin) GetScene().Destroy(*_coin);
    if (!CoinTemplate || !GetSceneObject().IsActiveInHierarchy()) {
        if (!CoinTemplate) GetScene().GetLog().Warning("Coins widget has no coin to fly", GetName());
        // A missing template or an inactive widget skips only the flight; the count is still set
        // and completeAction still runs.
        Arrive(currencyCount, completeAction);
        return;
    }
    engine::SceneObject& coin = CoinTemplate->Instantiate(GetScene(), &GetTransform());
    // Set as a world position, because the coin is a child of the widget while from is given in
    // world space.
    coin.GetTransform().SetPosition({from.x, from.y, 0});
    _coin = coin;
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& flight = storyboard.Add<orvanta::Vector3Animation>();
    flight.From = {from.x, from.y, 0};
    // Read once at the start, so a widget that moves during the flight is not followed.
    flight.To = GetTransform().GetPosition();
    flight.Duration = engine::Seconds(CoinFlightSeconds);
    _coinTick = flight.Tick.Subscribe([this](const orvanta::SimpleAnimationBase::Value& v) {
        if (_coin) _coin->GetTransform().SetPosition(std::get<engine::Vector3>(v));
    });
    _coinDone = storyboard.Completed.Subscribe(
        [this, currencyCount, done = std::move(completeAction)](orvanta::Storyboard*,
                                                                const engine::EventArgs&) {
            // The coin is destroyed and its reference cleared before Arrive runs the caller's
            // action, which therefore finds no coin in flight.
            if (_coin) GetScene().Destroy(*_coin);
            _coin.Reset();
            Arrive(currencyCount, done);
        });
    _coinStoryboard = storyboard;
    storyboard.Begin();
}

void CoinsWidget::Arrive(int currencyCount, const std::function<void()>& completeAction) {
    if (Animation) Animation->Play(AddCoinClip);
    SetCurrency(currencyCount);
    if (completeAction) completeAction();
}

void CoinsWidget::PlayNotEnoughCoinsAnimation() {
    if (Animation) Animation->Play(NotEnoughClip);
}

} // namespace game
