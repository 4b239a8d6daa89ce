/*
 * Runs the robots page from the first wave to the finish. OnNavigatedTo resets the visit,
 * StartGame makes the parts and starts the first wave, and ShowItems flies the parts of a wave out
 * of its icon. CheckCorrectPosition judges a drop, and the last right one of a wave starts
 * ShowItems again or ends the level. _enableItems serves two purposes in turn: templates still to
 * be copied while the parts are made, then the parts of the wave that wait for their robots.
 */
#include "game/pages/robots/RobotsPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/robots/Robot.h"
#include "game/pages/robots/RobotItem.h"
#include "game/sorting-core/IconsControllerBase.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector2;

void RobotsPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // A copy, because CreateItems takes out each template it uses; ItemsTemplates keeps the full
    // set for the next visit.
    _enableItems = ItemsTemplates;
    _currentItemType = 0;
    _levelItems = {1, 2, 3, 4};
    _currentLevelItems.clear();
}

// Draws a type without putting it back: once 3 is taken from {1, 2, 3, 4}, {1, 2, 4} remain, so no
// type comes twice in a visit. The order of the draws becomes the order of the waves. An empty
// list gives 0, which is no part type.
int RobotsPage::GetRandomItem() {
    if (_levelItems.empty()) return 0;
    const auto at = static_cast<std::size_t>(
        GetScene().GetRandom().Range(0, static_cast<int>(_levelItems.size())));
    const int type = _levelItems[at];
    _levelItems.erase(_levelItems.begin() + static_cast<std::ptrdiff_t>(at));
    _currentLevelItems.push_back(type);
    return type;
}

Robot* RobotsPage::RobotFor(const RobotItem& item) const {
    const auto robot = std::find_if(Robots.begin(), Robots.end(), [&item](const engine::Ref<Robot>& r) {
        return r && r->RobotNumber == item.RobotNumber;
    });
    return robot == Robots.end() ? nullptr : robot->Get();
}

void RobotsPage::CreateItems() {
    if (Robots.empty() || !ItemsContainer) {
        GetScene().GetLog().Error("Robots page has no robots or no items container", GetName());
        return;
    }
    std::size_t r = 0;
    int type = 0;
    for (int n = 0; n < ItemsCount; ++n) {
        // A new type is drawn each time the turn comes back to the first robot, with three robots
        // at n = 0, 3, 6 and 9. That makes four types with one part per robot.
        if (r == 0) type = GetRandomItem();
        const Robot* robot = Robots[r].Get();
        const auto templ = std::find_if(
            _enableItems.begin(), _enableItems.end(), [&](const engine::Ref<RobotItem>& t) {
                return t && robot && static_cast<int>(t->Type) == type &&
                       t->RobotNumber == robot->RobotNumber;
            });
        if (templ == _enableItems.end()) {
            // Nothing is shuffled then: the parts made so far come in the order they were made.
            GetScene().GetLog().Error("Robots page has no part of type " + std::to_string(type) +
                                          " for robot " + std::to_string(robot ? robot->RobotNumber : 0) +
                                          "; stopped at " + std::to_string(n) + " parts",
                                      GetName());
            return;
        }
        // The prefab is fetched before the erase, which makes `templ` invalid.
        const engine::Prefab* prefab = (*templ)->GetSceneObject().GetPrefab();
        _enableItems.erase(templ);
        if (prefab) {
            if (auto* part = orvanta::SceneObjectExtendedMethods::AddChildByComponent<RobotItem>(
                    GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false)) {
                part->Init();
                Items.emplace_back(part);
            }
        }
        r = (r + 1) % Robots.size();
    }
    // ShowItems takes the first fitting parts in this list, so the shuffle decides which robot's
    // part waits at which place. The order of the waves stays as drawn.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
}

void RobotsPage::StartGame() {
    CreateItems();
    // Has to follow CreateItems, which fills _currentLevelItems.
    if (IconsController) IconsController->Init(DifficultyLevel, _currentLevelItems);
    StartRoutine(ShowItems(FirstWaveDelay));
    if (HintController) {
        HintController->ShowHint = [this] { ShowRobotHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void RobotsPage::ShowRobotHint() {
    if (!HintController || !ItemsContainer) return;
    // The hint needs a part that shows and is not yet placed, which also leaves out a tools part
    // hidden by its robot.
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (item == Items.end()) return;
    const auto* part = dynamic_cast<const RobotItem*>(item->Get());
    const Robot* robot = part ? RobotFor(*part) : nullptr;
    if (!robot) return;
    const engine::Vector3 p = robot->GetTransform().GetLocalPosition();
    HintController->Init(item->Get(), *ItemsContainer, {p.x, p.y}, true);
}

engine::Routine RobotsPage::ShowItems(double delay) {
    // The delay is cut to whole seconds: 2 stays 2, but 1.5 would wait 1.
    co_await engine::WaitSeconds(static_cast<double>(static_cast<int>(delay)));
    // From here on the list holds this wave's waiting parts. A template left in it would keep the
    // list from running empty, and the next wave would not start.
    _enableItems.clear();
    std::vector<Vector2> positions = StartItemsPositions;
    std::reverse(positions.begin(), positions.end());
    if (static_cast<std::size_t>(_currentItemType) >= _currentLevelItems.size()) co_return;
    const int type = _currentLevelItems[_currentItemType];
    for (const Vector2& p : positions) {
        if (MediaPlayer) MediaPlayer->PlaySound("item_in", false, false);
        RobotItem* part = nullptr;
        for (const engine::Ref<ItemBase>& ref : Items) {
            auto* candidate = dynamic_cast<RobotItem*>(ref.Get());
            if (!candidate || static_cast<int>(candidate->Type) != type) continue;
            // Parts of this wave that already wait at a place are in the list and are passed over,
            // so the next place gets another one.
            if (std::find(_enableItems.begin(), _enableItems.end(), candidate) != _enableItems.end())
                continue;
            part = candidate;
            break;
        }
        if (!part) {
            GetScene().GetLog().Error("Robots page has no part left for a start place of wave " +
                                          std::to_string(_currentItemType),
                                      GetName());
            break;
        }
        part->SetStartPosition(p);
        // Read before the part is moved to the icon, as this is where the flight ends. Start
        // places are local to the container, while the flight runs between world positions.
        // Without an icons controller both ends are the same.
        const engine::Vector3 home = part->GetTransform().GetPosition();
        const engine::Vector3 icon =
            IconsController ? IconsController->GetIconPosition(_currentItemType) : home;
        part->GetTransform().SetPosition(icon); // no frame at the start place before the flight
        part->Move(icon, home, FlightSeconds, nullptr);
        part->SetShow(true);
        _enableItems.emplace_back(part);
        co_await engine::WaitSeconds(ItemsInterval);
    }
    if (IconsController) IconsController->Hide();
}

void RobotsPage::CheckCorrectPosition() {
    auto* part = dynamic_cast<RobotItem*>(ActiveItem.Get());
    if (!part) return;
    const engine::Vector3 p = part->GetTransform().GetLocalPosition();
    const auto robot = std::find_if(Robots.begin(), Robots.end(), [&](const engine::Ref<Robot>& r) {
        return r && r->Check({p.x, p.y}, part->RobotNumber);
    });
    // A part over a wrong robot and one over the bare floor are treated alike: no robot accepts
    // it, and it goes back.
    if (robot == Robots.end()) {
        engine::Ref<RobotItem> ref(part);
        // The default depth returns only when the way back is over. The part may be gone by then,
        // so the callback tests its Ref.
        part->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    (*robot)->Snap(*part);
    std::erase_if(_enableItems, [part](const engine::Ref<RobotItem>& t) { return t.Get() == part; });
    // With three parts in a wave the first two right drops end here; the third goes on to the next
    // wave or the finish.
    if (!_enableItems.empty()) return;
    // Counts finished waves and is also the index of the next one. After the fourth it equals
    // MaxItemsTypes, and no further wave is started.
    ++_currentItemType;
    if (_currentItemType >= MaxItemsTypes) {
        for (const engine::Ref<Robot>& r : Robots)
            if (r) r->Cheer();
        GoBack(FinishDelay);
    } else {
        StartRoutine(ShowItems(NextWaveDelay));
    }
}

// Each robot is asked with its own number, so only its zone matters here. Whether the part is the
// right one is left to CheckCorrectPosition.
bool RobotsPage::IsDropPlace(Vector2 point) const {
    return std::any_of(Robots.begin(), Robots.end(), [point](const engine::Ref<Robot>& r) {
        return r && r->Check(point, r->RobotNumber);
    });
}

void RobotsPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    _enableItems.clear();
    _currentLevelItems.clear();
}

} // namespace game
