/*
 * Runs one visit to the page. StartGame copies the templates into workers and things, shuffles
 * both, shows as many things as there are places and arms the hint. CheckCorrectPosition then
 * judges the active thing: it goes back to its place, or a worker takes it and ShowNewItem fills
 * the gap. Once all things are snapped the workers cheer and the page leaves. The methods share
 * the base's Items list, the _workers list and _currentItem, the thing judged last.
 */
#include "game/pages/professions/ProfessionsPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/professions/ProfessionItem.h"
#include "game/pages/professions/Worker.h"

#include <algorithm>
#include <string>

namespace game::professions {

using engine::Vector2;

// CreateItems must run before InitItems, which shuffles and places what it made. The hint callback
// holds a plain pointer to the page, so it must not be called after the page is gone.
void ProfessionsPage::StartGame() {
    CreateWorkers();
    CreateItems();
    InitItems();
    if (HintController) {
        HintController->ShowHint = [this] { ShowProfessionHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void ProfessionsPage::CreateWorkers() {
    if (!WorkersContainer) {
        GetScene().GetLog().Error("Professions page has no workers container", GetName());
        return;
    }
    // The list itself is shuffled, so the order changes from visit to visit.
    orvanta::ListExtendedMethods::Shuffle(WorkersTemplates, GetScene().GetRandom());
    // Only the templates are shuffled, not the positions, so _workers keeps the order of
    // StartWorkersPositions. A template that cannot be copied is skipped and its place stays
    // empty.
    for (std::size_t i = 0; i < StartWorkersPositions.size(); ++i) {
        if (i >= WorkersTemplates.size()) {
            GetScene().GetLog().Error("Professions page has " + std::to_string(WorkersTemplates.size()) +
                                          " worker templates for " +
                                          std::to_string(StartWorkersPositions.size()) + " places",
                                      GetName());
            break;
        }
        const engine::Ref<Worker>& t = WorkersTemplates[i];
        // The copy is made from the prefab the template came from, not from the template object
        // itself, so a template without one is of no use here.
        if (!t || !t->GetSceneObject().GetPrefab()) continue;
        Worker* worker = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Worker>(
            GetScene(), &WorkersContainer->GetSceneObject(), *t->GetSceneObject().GetPrefab(), false);
        if (!worker) continue;
        worker->Init(StartWorkersPositions[i]);
        _workers.emplace_back(worker);
    }
}

void ProfessionsPage::CreateItems() {
    if (!ItemsContainer) {
        GetScene().GetLog().Error("Professions page has no items container", GetName());
        return;
    }
    for (const engine::Ref<ProfessionItem>& t : ItemsTemplates) {
        if (!t || !t->GetSceneObject().GetPrefab()) continue;
        ProfessionItem* item = orvanta::SceneObjectExtendedMethods::AddChildByComponent<ProfessionItem>(
            GetScene(), &ItemsContainer->GetSceneObject(), *t->GetSceneObject().GetPrefab(), false);
        if (!item) continue;
        item->Init();
        Items.emplace_back(item);
    }
}

// Shuffling before the first things are picked varies both which ones wait at the start and where.
// With 4 places and 12 things, four are shown and eight are left for ShowNewItem.
void ProfessionsPage::InitItems() {
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    const std::size_t shown = std::min(StartItemsPositions.size(), Items.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (!Items[i]) continue;
        Items[i]->SetStartPosition(StartItemsPositions[i]);
        Items[i]->SetShow(true);
    }
}

// Points from the first thing that is shown and not yet placed to the worker of its trade. It does
// nothing when no such thing or worker is found.
void ProfessionsPage::ShowProfessionHint() {
    if (!HintController || !ItemsContainer) return;
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (item == Items.end()) return;
    const auto* thing = dynamic_cast<const ProfessionItem*>(item->Get());
    if (!thing) return;
    const auto worker = std::find_if(_workers.begin(), _workers.end(), [thing](const engine::Ref<Worker>& w) {
        return w && w->Profession == thing->Profession;
    });
    if (worker == _workers.end()) return;
    HintController->Init(item->Get(), *ItemsContainer, (*worker)->Position, true);
}

// Takes the first worker whose Check accepts the thing. _currentItem is kept as a member because
// ShowNewItem needs the start position of the thing just placed.
void ProfessionsPage::CheckCorrectPosition() {
    _currentItem = dynamic_cast<ProfessionItem*>(ActiveItem.Get());
    ProfessionItem* thing = _currentItem.Get();
    if (!thing) return;
    const auto worker = std::find_if(_workers.begin(), _workers.end(), [thing](const engine::Ref<Worker>& w) {
        return w && w->Check(*thing);
    });
    if (worker == _workers.end()) {
        // The callback runs after this method may have returned, so it holds a Ref and tests it in
        // case the thing is gone by then.
        engine::Ref<ProfessionItem> ref(thing);
        thing->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    (*worker)->Snap(*thing);
    // This has to come after Snap, so that the thing just taken is counted. An empty reference
    // counts as placed and cannot keep the page from finishing.
    const bool allPlaced = std::all_of(Items.begin(), Items.end(),
                                       [](const engine::Ref<ItemBase>& i) { return !i || i->IsSnap; });
    if (!allPlaced) {
        ShowNewItem();
        return;
    }
    for (const engine::Ref<Worker>& w : _workers)
        if (w) w->Cheer();
    GoBack(FinishDelay);
}

// Brings the next hidden thing to the place the current one started from. When none is hidden any
// more, the place stays empty.
void ProfessionsPage::ShowNewItem() {
    const auto hidden = std::find_if(Items.begin(), Items.end(),
                                     [](const engine::Ref<ItemBase>& i) { return i && !i->GetShow(); });
    if (hidden == Items.end() || !_currentItem) return;
    ItemBase& item = **hidden;
    item.SetStartPosition(_currentItem->GetStartPosition());
    // The scale is zeroed before the thing is shown, so that it grows from nothing instead of
    // appearing at full size first.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, NewItemAmplitude, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
}

// Uses the same square around a worker as Validate does for the start positions; a point exactly
// Reach away is outside. It only says that a worker is there, while CheckCorrectPosition decides
// whether the thing belongs to that worker.
bool ProfessionsPage::IsDropPlace(Vector2 point) const {
    return std::any_of(_workers.begin(), _workers.end(), [point](const engine::Ref<Worker>& w) {
        return w && w->Position.x - Worker::Reach < point.x && point.x < w->Position.x + Worker::Reach &&
               w->Position.y - Worker::Reach < point.y && point.y < w->Position.y + Worker::Reach;
    });
}

void ProfessionsPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    // The workers go with what they hold.
    if (WorkersContainer)
        orvanta::SceneObjectExtendedMethods::RemoveAllChild(WorkersContainer->GetSceneObject());
    // The objects behind these references have just been removed, and StartGame appends to the
    // list, so it must be empty before another visit.
    _workers.clear();
    _currentItem.Reset();
}

} // namespace game::professions
