/*
 * Runs one visit to the circus page, from choosing the waves to the cheer at the end.
 * OnNavigatedTo draws the three prop types and fills the pools, StartGame then builds the clowns,
 * the props that suit them and the first wave, and CheckCorrectPosition drives the rest: a prop
 * accepted by a clown brings in a replacement, the next wave or the finish. _currentItemType
 * indexes _levelItems and doubles as the count of waves done. _enableItems changes its role
 * midway: template pool while props are made, then the current wave's props still to be placed.
 */
#include "game/pages/circus/CircusPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/circus/CircusItem.h"
#include "game/pages/circus/Clown.h"
#include "game/sorting-core/IconsControllerBase.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::circus {

using engine::Vector2;

// The base handles arg before DifficultyLevel is read. A level outside 1 to 3 is pulled to the
// nearest one, so 7 plays as 3.
void CircusPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Circus has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    // Clowns times two props times three waves: 2 x 2 x 3 = 12, then 18 and 24. CreateItems relies
    // on this product to fill whole waves.
    _itemsCount = DifficultyLevel == 1 ? 12 : DifficultyLevel == 2 ? 18 : 24;
    _currentItemType = 0;
    // Indexes into ClownsTemplates, not Color values; the template drawn brings its own colour.
    _colors = {0, 1, 2, 3};
    // Balls and cakes always, and balloons or umbrellas, in a random wave order.
    _levelItems = {static_cast<int>(CircusItem::ItemType::Ball),
                   static_cast<int>(CircusItem::ItemType::Cake), GetScene().GetRandom().Range(3, 5)};
    orvanta::ListExtendedMethods::Shuffle(_levelItems, GetScene().GetRandom());
    _enableItems = ItemsTemplates;
    _toShow.clear();
}

const std::vector<Vector2>& CircusPage::GetLevelClownsPositions() const {
    return DifficultyLevel == 1   ? EasyClownsPositions
           : DifficultyLevel == 2 ? MediumClownsPositions
                                  : HardClownsPositions;
}

const std::vector<Vector2>& CircusPage::GetLevelStartPosition() const {
    return DifficultyLevel == 1   ? EasyStartPositions
           : DifficultyLevel == 2 ? MediumStartPositions
                                  : HardStartPositions;
}

// Draws without putting back, so no two clowns of a visit share a template. An empty pool gives
// -1, which CreateClowns treats as a missing template.
int CircusPage::GetRandomColor() {
    if (_colors.empty()) return -1;
    const auto at =
        static_cast<std::size_t>(GetScene().GetRandom().Range(0, static_cast<int>(_colors.size())));
    const int color = _colors[at];
    _colors.erase(_colors.begin() + static_cast<std::ptrdiff_t>(at));
    return color;
}

// After the third wave the index is 3, past the end, and the answer is 0, which matches no
// ItemType, so a search by type finds nothing.
int CircusPage::CurrentType() const {
    if (_currentItemType < 0 || static_cast<std::size_t>(_currentItemType) >= _levelItems.size())
        return 0;
    return _levelItems[static_cast<std::size_t>(_currentItemType)];
}

void CircusPage::StartGame() {
    const std::size_t lit = DifficultyLevel == 1 ? 2 : 3;
    for (std::size_t i = 0; i < lit && i < Spotlights.size(); ++i)
        if (Spotlights[i]) Spotlights[i]->SetActive(true);
    // The order matters: props are chosen by the colours of the clowns already standing, and
    // ShowItems picks from the finished props.
    CreateClowns();
    CreateItems();
    if (IconsController) IconsController->Init(DifficultyLevel, _levelItems);
    StartRoutine(ShowItems(FirstWaveDelay));
    if (HintController) {
        HintController->ShowHint = [this] { ShowPropHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void CircusPage::CreateClowns() {
    if (!ClownsContainer) {
        GetScene().GetLog().Error("Circus page has no clowns container", GetName());
        return;
    }
    for (const Vector2& position : GetLevelClownsPositions()) {
        const int index = GetRandomColor();
        if (index < 0 || static_cast<std::size_t>(index) >= ClownsTemplates.size() ||
            !ClownsTemplates[static_cast<std::size_t>(index)] ||
            !ClownsTemplates[static_cast<std::size_t>(index)]->GetSceneObject().GetPrefab()) {
            GetScene().GetLog().Error("Circus page has no clown template " + std::to_string(index),
                                      GetName());
            continue;
        }
        Clown* clown = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Clown>(
            GetScene(), &ClownsContainer->GetSceneObject(),
            *ClownsTemplates[static_cast<std::size_t>(index)]->GetSceneObject().GetPrefab(), false);
        if (!clown) continue;
        clown->GetSceneObject().SetActive(true);
        clown->Init(position, ClownsLayer.Get());
        _clowns.emplace_back(clown);
    }
}

// With two clowns A and B, props 0 and 1 are the first type for A and B, 2 and 3 the second, 4 and
// 5 the third, and 6 to 11 repeat the round. Each clown ends with two props of each type.
void CircusPage::CreateItems() {
    if (_clowns.empty() || _levelItems.empty() || !ItemsContainer) return;
    // Clown by clown and type by type, cycling through the types: every wave gets the same
    // number of props of each colour.
    std::size_t k = 0;
    std::size_t c = 0;
    for (int n = 0; n < _itemsCount; ++n) {
        const Clown* clown = _clowns[c].Get();
        const int type = _levelItems[k];
        const auto templ = std::find_if(_enableItems.begin(), _enableItems.end(),
                                        [&](const engine::Ref<CircusItem>& t) {
                                            return t && clown && static_cast<int>(t->Type) == type &&
                                                   t->Color == clown->Color;
                                        });
        if (templ == _enableItems.end()) {
            GetScene().GetLog().Error("Circus page has no prop template of type " +
                                          std::to_string(type) + " for a clown; stopped at " +
                                          std::to_string(n) + " props",
                                      GetName());
            break;
        }
        const engine::Prefab* prefab = (*templ)->GetSceneObject().GetPrefab();
        // Taking the template out of the pool sends the second round to the next one of the same
        // type and colour, such as the other hand's. The prefab is fetched before this because
        // erase invalidates templ.
        _enableItems.erase(templ);
        if (prefab) {
            if (CircusItem* item = orvanta::SceneObjectExtendedMethods::AddChildByComponent<CircusItem>(
                    GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false)) {
                item->Init();
                Items.emplace_back(item);
            }
        }
        if (++c == _clowns.size()) {
            c = 0;
            if (++k == _levelItems.size()) k = 0;
        }
    }
}

// Runs over many frames, so state can change at each co_await: a prop may be placed while later
// ones are still to fly in. Only whole seconds of delay count, which leaves 2 and 1 as they are.
engine::Routine CircusPage::ShowItems(double delay) {
    co_await engine::WaitSeconds(static_cast<double>(static_cast<int>(delay)));
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    std::vector<Vector2> positions = GetLevelStartPosition();
    std::reverse(positions.begin(), positions.end());
    const int type = CurrentType();
    _enableItems.clear();
    // Each pass searches from the start and skips props already picked, so with two clowns four
    // passes collect four different props.
    for (std::size_t i = 0; i < PropsPerColourAWave * _clowns.size(); ++i) {
        const auto next = std::find_if(Items.begin(), Items.end(), [&](const engine::Ref<ItemBase>& ref) {
            const auto* item = dynamic_cast<const CircusItem*>(ref.Get());
            return item && static_cast<int>(item->Type) == type &&
                   std::find(_enableItems.begin(), _enableItems.end(), item) == _enableItems.end();
        });
        if (next == Items.end()) break;
        _enableItems.emplace_back(dynamic_cast<CircusItem*>(next->Get()));
    }
    orvanta::ListExtendedMethods::Shuffle(_enableItems, GetScene().GetRandom());
    // Without this cut the assign below would run past the end of _enableItems. Fewer places than
    // props is the normal case, and the rest wait for ShowNewItem.
    if (positions.size() > _enableItems.size()) {
        GetScene().GetLog().Error("Circus page has " + std::to_string(positions.size()) +
                                      " start places for a wave of " +
                                      std::to_string(_enableItems.size()) + " props",
                                  GetName());
        positions.resize(_enableItems.size());
    }
    // The props this routine has still to fly in: a replacement never takes one of them.
    _toShow.assign(_enableItems.begin(),
                   _enableItems.begin() + static_cast<std::ptrdiff_t>(positions.size()));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Looked up afresh after each wait instead of held across it: leaving the page empties
        // _toShow, and the remaining places are then passed over.
        CircusItem* item = _toShow.empty() ? nullptr : _toShow.front().Get();
        if (!_toShow.empty()) _toShow.erase(_toShow.begin());
        if (!item) continue;
        if (MediaPlayer) MediaPlayer->PlaySound("item_in", false, false);
        item->SetStartPosition(positions[i]);
        // Read after SetStartPosition, so it is the place the flight must end at; without an icon
        // controller it is the launch point too.
        const engine::Vector3 home = item->GetTransform().GetPosition();
        const engine::Vector3 icon =
            IconsController ? IconsController->GetIconPosition(_currentItemType) : home;
        item->GetTransform().SetPosition(icon); // no frame at the start place before the flight
        item->Move(icon, home, FlightSeconds, nullptr);
        item->SetShow(true);
        co_await engine::WaitSeconds(PropsInterval);
    }
    if (IconsController) IconsController->Hide();
}

// With two clowns and two places, a wave has four props: two fly in, the first two placements
// bring the others, and the third finds none left here and returns.
void CircusPage::ShowNewItem(Vector2 prevItemPosition) {
    const int type = CurrentType();
    const auto next = std::find_if(Items.begin(), Items.end(), [&](const engine::Ref<ItemBase>& ref) {
        const auto* item = dynamic_cast<const CircusItem*>(ref.Get());
        return item && static_cast<int>(item->Type) == type && !item->IsSnap && !item->GetShow() &&
               std::find(_toShow.begin(), _toShow.end(), item) == _toShow.end();
    });
    if (next == Items.end()) return;
    ItemBase& item = **next;
    item.SetStartPosition(prevItemPosition);
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, GrowAmplitude, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
}

void CircusPage::ShowPropHint() {
    if (!HintController || !ItemsContainer) return;
    const auto first = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (first == Items.end()) return;
    const auto* prop = dynamic_cast<const CircusItem*>(first->Get());
    if (!prop) return;
    const auto clown = std::find_if(_clowns.begin(), _clowns.end(), [prop](const engine::Ref<Clown>& c) {
        return c && c->Color == prop->Color;
    });
    if (clown == _clowns.end()) return;
    HintController->Init(first->Get(), *ItemsContainer, (*clown)->Position, true);
}

void CircusPage::CheckCorrectPosition() {
    auto* prop = dynamic_cast<CircusItem*>(ActiveItem.Get());
    if (!prop) return;
    const auto clown = std::find_if(_clowns.begin(), _clowns.end(), [prop](const engine::Ref<Clown>& c) {
        return c && c->Check(*prop);
    });
    if (clown == _clowns.end()) {
        // The callback runs later, and by then the prop may be gone with the page; the Ref turns
        // null where a bare pointer would dangle.
        engine::Ref<CircusItem> ref(prop);
        prop->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    (*clown)->Snap(*prop);
    // The wave ends when this list is empty, not when nothing is visible, so props still flying in
    // or waiting keep it open. A replacement takes over the start place of the prop just placed.
    std::erase_if(_enableItems, [prop](const engine::Ref<CircusItem>& i) { return i.Get() == prop; });
    if (!_enableItems.empty()) {
        ShowNewItem(prop->GetStartPosition());
        return;
    }
    // Raised before ShowItems is started, since that finds the wave's type and its icon by this
    // index.
    ++_currentItemType;
    if (_currentItemType >= Waves) {
        for (const engine::Ref<Clown>& c : _clowns)
            if (c) c->Cheer();
        GoBack(FinishDelay);
    } else {
        StartRoutine(ShowItems(NextWaveDelay));
    }
}

// Colour plays no part, so a wrong clown still counts as a try. The edges are outside: a point
// exactly ZoneHalfWidth from the centre is no hit.
bool CircusPage::IsDropPlace(Vector2 point) const {
    return std::any_of(_clowns.begin(), _clowns.end(), [point](const engine::Ref<Clown>& c) {
        return c && std::abs(point.x - c->Position.x) < Clown::ZoneHalfWidth &&
               std::abs(point.y - c->Position.y) < Clown::ZoneHalfHeight;
    });
}

void CircusPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    // The clowns go with the props they hold.
    if (ClownsContainer)
        orvanta::SceneObjectExtendedMethods::RemoveAllChild(ClownsContainer->GetSceneObject());
    // StartGame only switches lights on, so without this the third would stay lit when an easy
    // level follows a hard one.
    for (const engine::Ref<engine::SceneObject>& spotlight : Spotlights)
        if (spotlight) spotlight->SetActive(false);
    _colors.clear();
    _clowns.clear();
    _enableItems.clear();
    _toShow.clear();
    _levelItems.clear();
}

} // namespace game::circus
