/*
 * Runs the toy-sorting game as a series of waves, each with toys of one type, one for each box.
 * OnNavigatedTo resets the counts and the pools for the level, and StartGame builds boxes and toys
 * and starts the first ShowItems. After a drop CheckCorrectPosition either sends the toy back or
 * snaps it into its box, and then starts the next wave or ends the game. _enableItems changes its
 * role on the way: first it holds the unused toy templates, and from the first ShowItems on the
 * loose toys of the current wave.
 */
#include "game/pages/toys/ToysPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/toys/Box.h"
#include "game/pages/toys/Toy.h"
#include "game/pages/toys/ToysIconsController.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector2;

void ToysPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // The base call comes first and the level is corrected after it. The choices below and the
    // position getters count on a value from 1 to 3; level 5, for example, is played as 3.
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Toys has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    // The count is boxes times waves: 3 * 3 = 9, 4 * 3 = 12 and 4 * 4 = 16. It has to stay in step
    // with _maxToysTypes and the box position lists.
    _toysCount = DifficultyLevel == 1 ? 9 : DifficultyLevel == 2 ? 12 : 16;
    _currentToyType = 0;
    _maxToysTypes = DifficultyLevel == 3 ? 4 : 3;
    // Colours are zero-based indexes into BoxesTemplates, while the item numbers are ToyType
    // values, which start at 1. Both pools are drawn from without replacement.
    _colors = {0, 1, 2, 3};
    _levelItems = {1, 2, 3, 4, 5};
    _enableItems = ToysTemplates;
}

// Level 2 mixes the two sets: four boxes as in level 3, but three waves as in level 1.
const std::vector<Vector2>& ToysPage::GetLevelBoxesPositions() const {
    return DifficultyLevel == 1 ? EasyBoxesPositions : HardBoxesPositions;
}

const std::vector<Vector2>& ToysPage::GetLevelStartPosition() const {
    return DifficultyLevel == 1 ? EasyToysStartPositions : HardToysStartPositions;
}

// A box takes one toy per wave, so the slots follow the number of waves and not the number of
// boxes.
const std::vector<Vector2>& ToysPage::GetToysTargetPositions() const {
    return DifficultyLevel == 3 ? HardToysPositions : EasyToysPositions;
}

// Removes the colour it returns, so no two boxes share one. An empty pool gives -1, which
// CreateBoxes reports as a missing template.
int ToysPage::GetRandomColor() {
    if (_colors.empty()) return -1;
    const auto at =
        static_cast<std::size_t>(GetScene().GetRandom().Range(0, static_cast<int>(_colors.size())));
    const int color = _colors[at];
    _colors.erase(_colors.begin() + static_cast<std::ptrdiff_t>(at));
    return color;
}

// Besides drawing a type, this appends it to _currentLevelToys, whose order is the order of the
// waves and of their icons. The 0 for an empty pool matches no ToyType.
int ToysPage::GetRandomToy() {
    if (_levelItems.empty()) return 0;
    const auto at = static_cast<std::size_t>(
        GetScene().GetRandom().Range(0, static_cast<int>(_levelItems.size())));
    const int type = _levelItems[at];
    _levelItems.erase(_levelItems.begin() + static_cast<std::ptrdiff_t>(at));
    _currentLevelToys.push_back(type);
    return type;
}

// Needs a full colour pool, and has to run before CreateItems, which makes toys for the boxes
// found here. A position whose template is missing is left without a box.
void ToysPage::CreateBoxes() {
    if (!BoxesContainer) {
        GetScene().GetLog().Error("Toys page has no boxes container", GetName());
        return;
    }
    int depth = 1;
    for (const Vector2& position : GetLevelBoxesPositions()) {
        const int index = GetRandomColor();
        if (index < 0 || static_cast<std::size_t>(index) >= BoxesTemplates.size() ||
            !BoxesTemplates[index] || !BoxesTemplates[index]->GetSceneObject().GetPrefab()) {
            GetScene().GetLog().Error("Toys page has no box template " + std::to_string(index),
                                      GetName());
            continue;
        }
        Box* box = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Box>(
            GetScene(), &BoxesContainer->GetSceneObject(),
            *BoxesTemplates[index]->GetSceneObject().GetPrefab(), false);
        if (!box) continue;
        box->GetSceneObject().SetActive(true);
        box->Init(position);
        // Each box gets its own depth, counting from 1; CheckCorrectPosition derives the depth of
        // a snapped toy from it.
        if (auto* sprite = box->GetComponent<engine::UISprite>()) sprite->SetDepth(depth++);
        _boxes.emplace_back(box);
    }
}

// Walks round the boxes and draws a new type each time it is back at the first. With three boxes,
// toys 0 to 2 share one type in the three box colours, toys 3 to 5 the next, and so on.
void ToysPage::CreateItems() {
    if (_boxes.empty() || !ItemsContainer) return;
    std::size_t b = 0;
    int type = 0;
    for (int n = 0; n < _toysCount; ++n) {
        if (b == 0) type = GetRandomToy();
        const Box* box = _boxes[b].Get();
        const auto templ =
            std::find_if(_enableItems.begin(), _enableItems.end(), [&](const engine::Ref<Toy>& t) {
                return t && box && static_cast<int>(t->Type) == type && t->Color == box->Color;
            });
        if (templ == _enableItems.end()) {
            GetScene().GetLog().Error("Toys page has no toy template of type " +
                                          std::to_string(type) + " for a box; stopped at " +
                                          std::to_string(n) + " toys",
                                      GetName());
            break;
        }
        const engine::Prefab* prefab = (*templ)->GetSceneObject().GetPrefab();
        // A template is used once, so the same type and colour is not created twice. The prefab
        // pointer is fetched first because erasing invalidates the iterator.
        _enableItems.erase(templ);
        if (!prefab) continue;
        Toy* toy = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Toy>(
            GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
        if (!toy) continue;
        toy->Init();
        Items.emplace_back(toy);
        b = (b + 1) % _boxes.size();
    }
    // Shuffling changes which colour lands on which start place. The order of the waves stays as
    // it is, since that is held in _currentLevelToys.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
}

// The order is fixed by the data: toys need the boxes, and both the icons and the first wave need
// the types that CreateItems has drawn.
void ToysPage::StartGame() {
    CreateBoxes();
    CreateItems();
    if (IconsController) IconsController->Init(DifficultyLevel, _currentLevelToys);
    StartRoutine(ShowItems(FirstWaveDelay));
    if (HintController) {
        HintController->ShowHint = [this] { ShowToyHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

// Hints at the first toy that is showing and not yet in a box, and points to the box of its
// colour. When nothing is loose, it does nothing.
void ToysPage::ShowToyHint() {
    if (!HintController || !ItemsContainer) return;
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (item == Items.end()) return;
    const auto* toy = dynamic_cast<const Toy*>(item->Get());
    if (!toy) return;
    const auto box = std::find_if(_boxes.begin(), _boxes.end(), [toy](const engine::Ref<Box>& b) {
        return b && b->Color == toy->Color;
    });
    if (box == _boxes.end()) return;
    HintController->Init(item->Get(), *ItemsContainer, (*box)->Position, true);
}

// A coroutine that brings in one wave, toy by toy. The delay is cut to whole seconds, so 1.5 waits
// for 1.
engine::Routine ToysPage::ShowItems(double delay) {
    co_await engine::WaitSeconds(static_cast<double>(static_cast<int>(delay)));
    std::vector<Vector2> positions = GetLevelStartPosition();
    // Start places are filled from the end of the list; with the built-in layout that means from
    // right to left.
    std::reverse(positions.begin(), positions.end());
    // On the first wave this drops the templates left over from CreateItems; from here on the list
    // means toys in play.
    _enableItems.clear();
    if (static_cast<std::size_t>(_currentToyType) >= _currentLevelToys.size()) co_return;
    const int type = _currentLevelToys[_currentToyType];
    for (const Vector2& p : positions) {
        if (MediaPlayer) MediaPlayer->PlaySound("item_in", false, false);
        Toy* toy = nullptr;
        for (const engine::Ref<ItemBase>& ref : Items) {
            auto* candidate = dynamic_cast<Toy*>(ref.Get());
            if (!candidate || static_cast<int>(candidate->Type) != type) continue;
            // The wave's toys share one type, so those already sent out have to be skipped, or the
            // same toy would be picked for every place.
            if (std::find(_enableItems.begin(), _enableItems.end(), candidate) !=
                _enableItems.end())
                continue;
            toy = candidate;
            break;
        }
        if (!toy) {
            GetScene().GetLog().Error("Toys page has no toy left for a start place of wave " +
                                          std::to_string(_currentToyType),
                                      GetName());
            break;
        }
        toy->SetStartPosition(p);
        // Read after SetStartPosition so that it is the toy's resting place, and in world space
        // because the flight starts from an icon outside the items' container.
        const engine::Vector3 home = toy->GetTransform().GetPosition();
        const engine::Vector3 icon =
            IconsController ? IconsController->GetIconPosition(_currentToyType) : home;
        toy->GetTransform().SetPosition(icon); // no frame at the start place before the flight
        toy->Move(icon, home, FlightSeconds, nullptr);
        toy->SetShow(true);
        _enableItems.emplace_back(toy);
        co_await engine::WaitSeconds(ToysInterval);
    }
    if (IconsController) IconsController->Hide();
}

// Handles the drop of ActiveItem. The toy's local position is compared with Box::Position, so the
// containers of toys and boxes have to share one frame.
void ToysPage::CheckCorrectPosition() {
    auto* toy = dynamic_cast<Toy*>(ActiveItem.Get());
    if (!toy) return;
    const engine::Vector3 p = toy->GetTransform().GetLocalPosition();
    const auto box = std::find_if(_boxes.begin(), _boxes.end(), [&](const engine::Ref<Box>& b) {
        return b && b->Check({p.x, p.y}, toy->Color);
    });
    if (box == _boxes.end()) {
        // The callback may run after the toy is gone, so it holds a Ref and not the raw pointer.
        engine::Ref<Toy> ref(toy);
        toy->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    const auto* sprite = (*box)->GetComponent<engine::UISprite>();
    // One less than the box's depth puts the toy behind the box's front: a box at depth 3 gives 2.
    const int depth = sprite ? sprite->GetDepth() - 1 : 1;
    (*box)->Snap(*toy, GetToysTargetPositions(), depth);
    std::erase_if(_enableItems, [toy](const engine::Ref<Toy>& t) { return t.Get() == toy; });
    if (!_enableItems.empty()) return;
    // An emptied list ends the wave. With three types the index goes 1, 2, 3, and at 3 the page is
    // left instead of starting another wave.
    ++_currentToyType;
    if (_currentToyType < _maxToysTypes)
        StartRoutine(ShowItems(NextWaveDelay));
    else
        GoBack(FinishDelay);
}

// Passing the box's own colour makes the colour test always true, so this asks only whether the
// point lies in some box's zone.
bool ToysPage::IsDropPlace(Vector2 point) const {
    return std::any_of(_boxes.begin(), _boxes.end(), [point](const engine::Ref<Box>& b) {
        return b && b->Check(point, b->Color);
    });
}

// The box objects are removed before the references to them are cleared. Emptying
// _currentLevelToys matters for the next visit, because GetRandomToy appends to it and old types
// would otherwise come first.
void ToysPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    if (BoxesContainer)
        orvanta::SceneObjectExtendedMethods::RemoveAllChild(BoxesContainer->GetSceneObject());
    _colors.clear();
    _boxes.clear();
    _enableItems.clear();
    _currentLevelToys.clear();
}

} // namespace game
