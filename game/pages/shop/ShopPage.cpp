/*
 * Runs a visit to the shop: it makes one article per usable template, shows as many as there are
 * waiting places, and judges each drop. Articles sit in Items from the start, where the show flag
 * marks the ones already brought out and IsSnap the ones placed. StartGame creates before it
 * shows, since InitItems draws from the list CreateItems fills. A correct drop in
 * CheckCorrectPosition moves the article to its shelf, brings out a replacement if one is left and
 * tests for the end.
 */
#include "game/pages/shop/ShopPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/shop/Shop.h"
#include "game/pages/shop/ShopItem.h"

#include <algorithm>

namespace game::shop {

using engine::Vector2;

namespace {

auto FirstHidden(std::vector<engine::Ref<ItemBase>>& items) {
    return std::find_if(items.begin(), items.end(),
                        [](const engine::Ref<ItemBase>& i) { return i && !i->GetShow(); });
}

} // namespace

void ShopPage::StartGame() {
    CreateItems();
    InitItems();
    if (HintController) {
        HintController->ShowHint = [this] { ShowShopHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void ShopPage::CreateItems() {
    if (!ItemsContainer) {
        GetScene().GetLog().Error("Shop page has no items container", GetName());
        return;
    }
    for (const engine::Ref<ShopItem>& t : ItemsTemplates) {
        if (!t || !t->GetSceneObject().GetPrefab()) continue;
        ShopItem* item = orvanta::SceneObjectExtendedMethods::AddChildByComponent<ShopItem>(
            GetScene(), &ItemsContainer->GetSceneObject(), *t->GetSceneObject().GetPrefab(), false);
        if (!item) continue;
        item->Init();
        Items.emplace_back(item);
    }
    // FirstHidden searches in list order, so this shuffle is what makes the opening choice random.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
}

void ShopPage::InitItems() {
    for (const Vector2& p : StartItemsPositions) {
        const auto free = FirstHidden(Items);
        // With fewer articles than places, the remaining places stay empty. Showing the article
        // below is what moves the next search on to another one.
        if (free == Items.end()) break;
        (*free)->SetStartPosition(p);
        (*free)->SetShow(true);
    }
}

void ShopPage::ShowShopHint() {
    if (!HintController || !ItemsContainer) return;
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (item == Items.end()) return;
    const auto* article = dynamic_cast<const ShopItem*>(item->Get());
    if (!article) return;
    const auto shelf = std::find_if(ShopParts.begin(), ShopParts.end(), [article](const engine::Ref<Shop>& s) {
        return s && s->Type == article->Type;
    });
    if (shelf == ShopParts.end()) return;
    HintController->Init(item->Get(), *ItemsContainer, (*shelf)->GetPosition(), true);
}

void ShopPage::ShowNewItem() {
    // Reshuffled on every drop, so the replacement is any of the articles still waiting.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    const auto hidden = FirstHidden(Items);
    if (hidden == Items.end() || !_currentItem) return;
    ItemBase& item = **hidden;
    item.SetStartPosition(_currentItem->GetStartPosition());
    // Scaled to nothing before it is shown, so it does not flash at full size ahead of the zoom
    // from 0 to 1.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, 5, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
}

void ShopPage::CheckCorrectPosition() {
    // Kept in a member because ShowNewItem takes the replacement's place from it.
    _currentItem = dynamic_cast<ShopItem*>(ActiveItem.Get());
    ShopItem* item = _currentItem.Get();
    if (!item) return;
    const engine::Vector3 p = item->GetTransform().GetLocalPosition();
    const auto shelf = std::find_if(ShopParts.begin(), ShopParts.end(), [&](const engine::Ref<Shop>& s) {
        return s && s->Check({p.x, p.y}, item->Type);
    });
    // A drop out of reach and a drop on a shelf of the wrong kind both end here.
    if (shelf == ShopParts.end()) {
        engine::Ref<ShopItem> ref(item);
        item->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    (*shelf)->Snap(*item);
    ShowNewItem();
    // Articles still hidden are not snapped, so the visit goes on until they too have been placed;
    // empty references do not hold it up.
    const bool allPlaced = std::all_of(Items.begin(), Items.end(),
                                       [](const engine::Ref<ItemBase>& i) { return !i || i->IsSnap; });
    // The delay of 2 seconds outlasts the 0.5 second snap, so the last article can settle first.
    if (allPlaced) GoBack(FinishDelay);
}

} // namespace game::shop
