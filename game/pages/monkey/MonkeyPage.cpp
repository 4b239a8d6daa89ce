/*
 * Runs a visit to the monkey page: copies the templates into objects, shows as many as there are
 * start places, and reacts to each drop. A drop is offered to the monkeys; a match is snapped on
 * and a hidden object takes its place, a miss goes back. Depth changes of the objects tell the
 * monkeys to watch or work. When every object is placed the monkeys cheer and the page leaves
 * after FinishDelay.
 */
#include "game/pages/monkey/MonkeyPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/monkey/Monkey.h"
#include "game/pages/monkey/MonkeyItem.h"

#include <algorithm>

namespace game::monkey {

using engine::Vector2;

namespace {

// Null entries are skipped. Items keeps its shuffled order, so the next object is as random as the
// first ones.
auto FirstHidden(std::vector<engine::Ref<ItemBase>>& items) {
    return std::find_if(items.begin(), items.end(),
                        [](const engine::Ref<ItemBase>& i) { return i && !i->GetShow(); });
}

} // namespace

void MonkeyPage::OnNavigatedToCompleted() {
    for (const engine::Ref<Monkey>& m : Monkeys)
        if (m) m->Init();
    SortingPageBase::OnNavigatedToCompleted();
}

void MonkeyPage::StartGame() {
    CreateItems();
    InitItems();
    if (HintController) {
        HintController->ShowHint = [this] { ShowMonkeyHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void MonkeyPage::CreateItems() {
    if (!ItemsContainer) {
        GetScene().GetLog().Error("Monkey page has no items container", GetName());
        return;
    }
    for (const engine::Ref<MonkeyItem>& t : ItemsTemplates) {
        // Objects are made from the template's prefab, so a template without one is left out of
        // the game.
        if (!t || !t->GetSceneObject().GetPrefab()) continue;
        MonkeyItem* item = orvanta::SceneObjectExtendedMethods::AddChildByComponent<MonkeyItem>(
            GetScene(), &ItemsContainer->GetSceneObject(), *t->GetSceneObject().GetPrefab(), false);
        if (!item) continue;
        item->Init();
        engine::Ref<MonkeyItem> ref(item);
        item->OnDepthChange = [this, ref] {
            if (ref) OnItemDepthChanged(*ref);
        };
        Items.emplace_back(item);
    }
}

void MonkeyPage::InitItems() {
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    // With twelve objects and four places, the first four after the shuffle appear and the other
    // eight wait for ShowNewItem.
    for (std::size_t i = 0; i < StartItemsPositions.size() && i < Items.size(); ++i) {
        if (!Items[i]) continue;
        Items[i]->SetStartPosition(StartItemsPositions[i]);
        Items[i]->SetShow(true);
    }
}

void MonkeyPage::ShowMonkeyHint() {
    if (!HintController || !ItemsContainer) return;
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (item == Items.end()) return;
    const auto* object = dynamic_cast<const MonkeyItem*>(item->Get());
    if (!object) return;
    const auto monkey = std::find_if(Monkeys.begin(), Monkeys.end(), [object](const engine::Ref<Monkey>& m) {
        return m && m->Type == object->Type;
    });
    if (monkey == Monkeys.end()) return;
    HintController->Init(item->Get(), *ItemsContainer, (*monkey)->GetPosition(), true);
}

void MonkeyPage::ShowNewItem() {
    const auto hidden = FirstHidden(Items);
    // With twelve objects on four places, the ninth right answer is the first to find nothing
    // hidden and leave its place empty.
    if (hidden == Items.end() || !_currentItem) return;
    ItemBase& item = **hidden;
    item.SetStartPosition(_currentItem->GetStartPosition());
    // Scaled to nothing before it is shown, so it does not flash at full size before the zoom.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, 5, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
}

void MonkeyPage::OnItemDepthChanged(const MonkeyItem& item) {
    // A taken object does not count as lifted even at ActiveDepth, so a right drop sends the
    // monkeys back to work.
    const bool lifted = !item.IsSnap && item.View && item.View->GetDepth() == ItemBase::ActiveDepth;
    for (const engine::Ref<Monkey>& m : Monkeys) {
        if (!m) continue;
        if (lifted)
            m->Watch();
        else
            m->Work();
    }
}

void MonkeyPage::CheckCorrectPosition() {
    // Kept in a field because ShowNewItem needs the start place of the object just taken.
    _currentItem = dynamic_cast<MonkeyItem*>(ActiveItem.Get());
    MonkeyItem* item = _currentItem.Get();
    if (!item) return;
    const auto monkey = std::find_if(Monkeys.begin(), Monkeys.end(),
                                     [item](const engine::Ref<Monkey>& m) { return m && m->Check(*item); });
    if (monkey == Monkeys.end()) {
        engine::Ref<MonkeyItem> ref(item);
        item->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    (*monkey)->Snap(*item);
    // The object just snapped must already have IsSnap set here, or the last one would not end the
    // game.
    const bool allPlaced = std::all_of(Items.begin(), Items.end(),
                                       [](const engine::Ref<ItemBase>& i) { return !i || i->IsSnap; });
    if (!allPlaced) {
        ShowNewItem();
        return;
    }
    for (const engine::Ref<Monkey>& m : Monkeys)
        if (m) m->Cheer();
    GoBack(FinishDelay);
}

} // namespace game::monkey
