/*
 * Plays the game by itself with made-up finger events. When no plan is left and the wait is over,
 * Update looks at the page shown and plans the next action: shopping, tapping play, tapping where
 * the map's hint hand points, or moving an item as the page's drag hint shows. A plan is a queue
 * of event batches, and Feed hands over the front one at each call. Planning an action also moves
 * _waitUntil ahead, which holds Update back while the game reacts.
 */
#include "game/automation/AutoPlayer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "framework/application/EntryPointBase.h"
#include "framework/hand-hint/DragHandHint.h"
#include "framework/hand-hint/TapHandHint.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/controllers/DragHintController.h"
#include "game/controllers/TapHintController.h"
#include "framework/pages/UIButtonSimpleBase.h"
#include "game/application/Application.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/levels-map/MapController.h"
#include "game/levels-map/RewardPopup.h"
#include "game/options/OptionsProvider.h"
#include "game/shop/PlimoShopItem.h"
#include "game/shop/PlimoShopPage.h"
#include "game/sorting-core/CoinsWidget.h"
#include "game/sorting-core/ItemBase.h"
#include "game/sorting-core/SortingPageBase.h"
#include "game/start-menu/StartMenuPage.h"
#include "engine/anim/ClipPlayer.h"
#include "framework/layout/Stretch.h"

#include <algorithm>
#include <string>

namespace game {

using engine::InputEvent;
using engine::Vector2;

void AutoPlayer::Feed(std::vector<InputEvent>& events) {
    if (_plan.empty()) return;
    // One batch goes out per call, so a finger's down and up arrive in separate calls. An empty
    // batch lets a call pass without input.
    events.insert(events.end(), _plan.front().begin(), _plan.front().end());
    _plan.pop_front();
}

SortingPageBase* AutoPlayer::ActiveSortingPage() const {
    auto& controller = orvanta::EntryPointBase::NavigationController;
    if (!controller) return nullptr;
    return dynamic_cast<SortingPageBase*>(controller->ActivePage());
}

void AutoPlayer::Update() {
    // A new plan would otherwise be queued behind a drag that is still being fed, based on a page
    // that is about to change.
    if (!_plan.empty()) return;
    const double now = GetScene().GetTime().TimeSinceStart();
    if (now < _waitUntil) return;
    auto& controller = orvanta::EntryPointBase::NavigationController;
    orvanta::NavigationControl* shown = controller ? controller->ActivePage() : nullptr;
    // Tested ahead of the popups below, because PlanShopping closes the shop's reward popup
    // itself.
    if (auto* shop = dynamic_cast<PlimoShopPage*>(shown)) {
        PlanShopping(*shop);
        return;
    }
    // A popup closes by itself (or waits for a grown-up); the child waits.
    if (shown && std::any_of(shown->PopUps.begin(), shown->PopUps.end(),
                             [](const engine::Ref<orvanta::PopUpBase>& p) { return bool(p); }))
        return;
    if (auto* menu = dynamic_cast<StartMenuPage*>(shown)) {
        // A button that is not ready is tried again after a pause, not at the next update.
        if (!PlanPlayTap(*menu)) _waitUntil = now + SettleSeconds;
        return;
    }
    if (auto* map = dynamic_cast<LevelSelectionPage*>(shown)) {
        // PlanShopVisit also returns true when a visit is due but has to wait, which keeps the map
        // from being tapped meanwhile.
        if (!PlanShopVisit(*map)) PlanTapFromMapHint(*map);
        return;
    }
    SortingPageBase* page = ActiveSortingPage();
    // While the page has an active item, a second drag must not begin.
    if (!page || !page->GetSceneObject().IsActiveInHierarchy() || page->GetActiveItem()) return;
    // An item still gliding home or flying in to its start place is not ready to be dragged.
    const bool busy =
        std::any_of(page->Items.begin(), page->Items.end(), [](const engine::Ref<ItemBase>& i) {
            if (!i) return false;
            const engine::Vector3 p = i->GetTransform().GetLocalPosition();
            // Away means shown, not snapped and more than 1 layout unit from the start place; the
            // tolerance lets an item that rests slightly off still count as home.
            const bool away = i->GetShow() && !i->IsSnap &&
                              Vector2::Distance({p.x, p.y}, i->GetStartPosition()) > 1;
            return i->MovingBack || away;
        });
    const bool open =
        std::any_of(page->Items.begin(), page->Items.end(),
                    [](const engine::Ref<ItemBase>& i) { return i && i->GetShow() && !i->IsSnap; });
    // Without a shown item that is still to be snapped there is nothing to drag.
    if (busy || !open) return;
    // The pause also keeps a page without a hint from logging its warning at each update.
    if (!PlanDragFromHint(*page)) _waitUntil = now + SettleSeconds;
}

engine::Vector2 AutoPlayer::ScreenPoint(const engine::Vector3& world) const {
    const engine::Screen& screen = GetScene().GetScreen();
    // World positions start at the screen's centre and finger positions at its corner: on a 1920 x
    // 1200 screen the world point (-100, 50) becomes (860, 650).
    return {world.x + static_cast<float>(screen.Width()) / 2, world.y + static_cast<float>(screen.Height()) / 2};
}

void AutoPlayer::PlanTap(Vector2 at) {
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerDown, Finger, at)});
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerUp, Finger, at)});
}

namespace {
// The first gift not bought yet that the coins pay for (-1: none).
int AffordableGift(const OptionsProvider& options) {
    if (options.GetAllGiftsBought()) return -1;
    // Goes by index and not by price: a later gift is chosen when those before it are bought or
    // cost more than the coins at hand.
    for (int i = 0; i < PlimoShopPage::GiftsCount; ++i)
        if (!options.GetGift(i) && options.GetCurrency() >= PlimoShopPage::Price(i)) return i;
    return -1;
}

std::shared_ptr<OptionsProvider> Options() {
    auto* app = dynamic_cast<Application*>(orvanta::EntryPointBase::Current.Get());
    return app ? app->AppOptions : nullptr;
}
} // namespace

bool AutoPlayer::PlanShopVisit(LevelSelectionPage& map) {
    const auto options = Options();
    CoinsWidget* coins = map.CoinsWidget.Get();
    // False hands the turn to the map's hint: there is no way to the shop, or no gift the coins
    // pay for.
    if (!options || !coins || !coins->TargetPage || AffordableGift(*options) < 0) return false;
    // The visit is worth making but the button cannot be tapped yet; true makes Update come back
    // without starting a level.
    if (!map.GetSceneObject().IsActiveInHierarchy() || !coins->GetSceneObject().IsActiveInHierarchy()) return true;
    // The coin of a level just finished is still on its way, or the map is scrolling.
    if (map.MapController && map.MapController->IsMapBusy()) return true;
    PlanTap(ScreenPoint(coins->GetTransform().GetPosition()));
    _waitUntil = GetScene().GetTime().TimeSinceStart() + MapSettleSeconds;
    GetScene().GetLog().Info("autoplay: to the shop with " + std::to_string(options->GetCurrency()) + " coins",
                             map.GetName());
    return true;
}

void AutoPlayer::PlanShopping(PlimoShopPage& shop) {
    const double now = GetScene().GetTime().TimeSinceStart();
    if (!shop.GetSceneObject().IsActiveInHierarchy() || shop.IsBuying()) return;
    if (shop.IsPopupOpen()) {
        // A look at Plimo with the gift, then the popup's cross.
        if (_giftShownAt < 0) _giftShownAt = now;
        // A negative _giftShownAt means no popup has been seen, so the first update that finds one
        // starts the clock. Closing it sets -1 again for the next gift.
        if (now - _giftShownAt < GiftLookSeconds) return;
        for (const engine::Ref<orvanta::PopUpBase>& p : shop.PopUps) {
            auto* reward = dynamic_cast<RewardPopup*>(p.Get());
            // Popups of another kind, or without a cross, are passed over; if none fits, the next
            // update looks again.
            if (!reward || !reward->CancelButton) continue;
            PlanTap(ScreenPoint(reward->CancelButton->GetTransform().GetPosition()));
            _giftShownAt = -1;
            _waitUntil = now + SettleSeconds;
            return;
        }
        return;
    }
    const auto options = Options();
    const int gift = options ? AffordableGift(*options) : -1;
    // A gift's index is also its place in ShopItems. If that place is beyond the list or empty,
    // the back button below is used instead.
    if (gift >= 0 && gift < static_cast<int>(shop.ShopItems.size()) && shop.ShopItems[static_cast<std::size_t>(gift)]) {
        PlanTap(ScreenPoint(shop.ShopItems[static_cast<std::size_t>(gift)]->GetTransform().GetPosition()));
        GetScene().GetLog().Info("autoplay: buy gift " + std::to_string(gift + 1), shop.GetName());
        _waitUntil = now + SettleSeconds;
        return;
    }
    // Nothing more to buy: back to the map, as a child presses the back button.
    if (shop.BackButton) {
        PlanTap(ScreenPoint(shop.BackButton->GetTransform().GetPosition()));
        GetScene().GetLog().Info("autoplay: back from the shop", shop.GetName());
    }
    // Set even when there is no back button, so the shop is not examined again at once.
    _waitUntil = now + MapSettleSeconds;
}

bool AutoPlayer::PlanPlayTap(StartMenuPage& page) {
    engine::ClipPlayer* play = page.PlayButtonAnimation.Get();
    if (!play || !page.GetSceneObject().IsActiveInHierarchy() || !play->GetSceneObject().IsActiveInHierarchy())
        return false;
    // A tap before the button has popped in would miss it.
    const bool popping = play->IsPlaying() && play->GetCurrentClip() == play->GetDefaultClip();
    // The scale alone is not enough, as the default clip may pass 0.99 before it ends; and a clip
    // that has not started yet may leave the button small.
    if (play->GetTransform().GetLocalScale().x < 0.99f || popping) return false;
    const engine::Vector3 world = play->GetTransform().GetPosition();
    const Vector2 screen = orvanta::Stretch::ScreenSize(GetScene().GetScreen());
    const Vector2 at{world.x + screen.x / 2, world.y + screen.y / 2};
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerDown, Finger, at)});
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerUp, Finger, at)});
    _waitUntil = GetScene().GetTime().TimeSinceStart() + SettleSeconds;
    GetScene().GetLog().Info("autoplay: tap play at (" + std::to_string(static_cast<int>(at.x)) + ", " +
                                 std::to_string(static_cast<int>(at.y)) + ")",
                             page.GetName());
    return true;
}

void AutoPlayer::PlanTapFromMapHint(LevelSelectionPage& map) {
    if (!map.GetSceneObject().IsActiveInHierarchy() || !map.TapHintController) return;
    orvanta::TapHandHint* hand = map.TapHintController->TapHandHint.Get();
    if (!hand || !hand->IsAnimating()) return; // the hand has not come yet
    // Where the hand taps: its target in the frame of the transform it moves.
    engine::Transform* moved = hand->GetTransform().GetParent();
    // The target is local to the parent of the moved transform, hence two steps up from the hand.
    // Without such a parent the target is already a world position.
    engine::Transform* frame = moved ? moved->GetParent() : nullptr;
    const engine::Vector3 local{hand->TargetPosition.x, hand->TargetPosition.y, 0};
    const engine::Vector3 world = frame ? frame->TransformPoint(local) : local;
    const engine::Screen& screen = GetScene().GetScreen();
    const Vector2 at{world.x + static_cast<float>(screen.Width()) / 2,
                     world.y + static_cast<float>(screen.Height()) / 2};
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerDown, Finger, at)});
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerUp, Finger, at)});
    ++_mapTaps;
    _waitUntil = GetScene().GetTime().TimeSinceStart() + MapSettleSeconds;
    GetScene().GetLog().Info("autoplay: map tap " + std::to_string(_mapTaps) + " at (" +
                                 std::to_string(static_cast<int>(at.x)) + ", " +
                                 std::to_string(static_cast<int>(at.y)) + ")",
                             map.GetName());
}

bool AutoPlayer::PlanDragFromHint(SortingPageBase& page) {
    DragHintController* hints = page.HintController.Get();
    if (!hints || !hints->ShowHint || !hints->DragHandHint) {
        GetScene().GetLog().Warning("autoplay: the page shows no drag hint", page.GetName());
        return false;
    }
    // The hint is started just to learn which item goes where: its two positions are read below,
    // and then it is stopped.
    hints->ShowHint();
    orvanta::DragHandHint& hand = *hints->DragHandHint;
    ItemBase* ghost = hints->HandHintObj.Get();
    if (!hand.IsAnimating() || !ghost) {
        GetScene().GetLog().Warning("autoplay: the drag hint showed nothing", page.GetName());
        return false;
    }
    // The hint's positions, as the hand would place them, in the items' layout units.
    auto toLayout = [&](Vector2 p) {
        // Local positions are already in layout units. Others are world positions and go through
        // the frame of the ghost's parent.
        if (hand.IsLocalPosition) return p;
        engine::Transform* parent = ghost->GetTransform().GetParent();
        const engine::Vector3 local =
            parent ? parent->InverseTransformPoint({p.x, p.y, 0}) : engine::Vector3{p.x, p.y, 0};
        return Vector2{local.x, local.y};
    };
    const Vector2 from = page.ToScreen(toLayout(hand.InitPosition));
    const Vector2 to = page.ToScreen(toLayout(hand.TargetPosition));
    // Stopped once both points are worked out, since they are read from the hand and the ghost,
    // and before the first finger event is fed.
    hints->StopHint();

    // Such a page takes two taps, one on the item and one on its place; other pages need the
    // finger held down all the way.
    if (page.IsTapToPlace()) {
        auto tap = [this](Vector2 at) {
            _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerDown, Finger, at)});
            _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerUp, Finger, at)});
        };
        tap(from);
        // The empty batches leave the item lifted for a while before the second tap.
        for (int i = 0; i < LiftedFrames; ++i)
            _plan.emplace_back();
        tap(to);
        ++_tapPlacements;
        // Two taps make four batches, so the plan lasts LiftedFrames + 4 frames, counted at 60 a
        // second. The item's glide and a pause come on top.
        _waitUntil = GetScene().GetTime().TimeSinceStart() + (LiftedFrames + 4) / 60.0 +
                     SortingPageBase::TapGlideSeconds + SettleSeconds;
        GetScene().GetLog().Info("autoplay: taps " + std::to_string(_tapPlacements) + " on " +
                                     page.GetGameName() + " at (" +
                                     std::to_string(static_cast<int>(from.x)) + ", " +
                                     std::to_string(static_cast<int>(from.y)) + ") then (" +
                                     std::to_string(static_cast<int>(to.x)) + ", " +
                                     std::to_string(static_cast<int>(to.y)) + ")",
                                 page.GetName());
        return true;
    }
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerDown, Finger, from)});
    for (int i = 1; i <= MoveFrames; ++i) {
        // Runs from one step up to exactly 1, so the last move reaches the target before the
        // finger lifts. With 10 moves from x = 100 to 300, the first goes to 120.
        const float t = static_cast<float>(i) / static_cast<float>(MoveFrames);
        _plan.push_back(
            {InputEvent::Finger(InputEvent::Type::FingerMove, Finger, from + (to - from) * t)});
    }
    _plan.push_back({InputEvent::Finger(InputEvent::Type::FingerUp, Finger, to)});
    ++_drags;
    // One down, MoveFrames moves and one up make MoveFrames + 2 batches, again counted at 60 a
    // second.
    _waitUntil = GetScene().GetTime().TimeSinceStart() + (MoveFrames + 2) / 60.0 + SettleSeconds;
    GetScene().GetLog().Info("autoplay: drag " + std::to_string(_drags) + " on " +
                                 page.GetGameName() + " from (" +
                                 std::to_string(static_cast<int>(from.x)) + ", " +
                                 std::to_string(static_cast<int>(from.y)) + ") to (" +
                                 std::to_string(static_cast<int>(to.x)) + ", " +
                                 std::to_string(static_cast<int>(to.y)) + ")",
                             page.GetName());
    return true;
}

} // namespace game
