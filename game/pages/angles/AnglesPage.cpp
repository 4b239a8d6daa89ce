/*
 * Runs a sorting game in which waves of things, one kind at a time and turned to different angles,
 * are dropped on the birds that accept them. OnNavigatedTo sets up the level, and StartGame
 * creates birds and things and starts ShowItems, which flies in a wave. A drop goes through
 * CheckCorrectPosition to Stow, and WaveStowed starts the next wave or ends the level. These steps
 * share the wave index _currentItemType, the list _enableItems of things still out, and
 * _waveArriving, which keeps a wave from ending while it flies in.
 */
#include "game/pages/angles/AnglesPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/angles/AnglesIconsController.h"
#include "game/pages/angles/Bird.h"
#include "game/pages/angles/BirdItem.h"

#include <algorithm>
#include <string>

namespace game::angles {

using engine::Vector2;

void AnglesPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        // The waves, angles and icon rows are laid out for 1 to 3 only, so 0 plays as 1 and 7 as
        // 3.
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Angles has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    // Gives 3, 4 or 5 waves; the five kinds in _levelItems are just enough for the longest level,
    // as no kind is drawn twice.
    _maxItemsCount = DifficultyLevel + 2;
    _currentItemType = 0;
    _waveArriving = false;
    _levelItems = {0, 1, 2, 3, 4};
    if (DifficultyLevel == 1) {
        // _levelAngles picks the bird templates and _angles the turns of the things, so the two
        // must stay equally long: two here, four otherwise, like the start places AnglesLayout
        // demands.
        _levelAngles = {0, 3};
        _angles = {Angle::Zero, Angle::MinusNinety};
    } else {
        _levelAngles = {0, 1, 2, 3};
        _angles = {Angle::Zero, Angle::FourtyFive, Angle::MinusFourtyFive, Angle::MinusNinety};
    }
}

const std::vector<Vector2>& AnglesPage::GetLevelStartPosition() const {
    return DifficultyLevel == 1 ? EasyStartPositions : HardStartPositions;
}

const std::vector<Vector2>& AnglesPage::GetLevelBirdsPositions() const {
    return DifficultyLevel == 1 ? EasyBirdsPositions : HardBirdsPositions;
}

// Draws without putting back, so each wave gets a different kind, and records the draw in
// _currentLevelItems, whose order is the order of the waves. An empty pool gives 0 and records
// nothing.
int AnglesPage::GetRandomItem() {
    if (_levelItems.empty()) return 0;
    const auto at = static_cast<std::size_t>(
        GetScene().GetRandom().Range(0, static_cast<int>(_levelItems.size())));
    const int kind = _levelItems[at];
    _levelItems.erase(_levelItems.begin() + static_cast<std::ptrdiff_t>(at));
    _currentLevelItems.push_back(kind);
    return kind;
}

void AnglesPage::CreateBirds() {
    if (!BirdsContainer) {
        GetScene().GetLog().Error("Angles page has no birds container", GetName());
        return;
    }
    const std::vector<Vector2>& positions = GetLevelBirdsPositions();
    // Stops at the shorter list. A missing template costs only its own bird, since the others
    // still take the position of their own index.
    for (std::size_t i = 0; i < positions.size() && i < _levelAngles.size(); ++i) {
        const auto index = static_cast<std::size_t>(_levelAngles[i]);
        const engine::Prefab* prefab =
            index < BirdsTemplates.size() && BirdsTemplates[index]
                ? BirdsTemplates[index]->GetSceneObject().GetPrefab()
                : nullptr;
        if (!prefab) {
            GetScene().GetLog().Error("Angles page has no bird template " + std::to_string(index),
                                      GetName());
            continue;
        }
        Bird* bird = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Bird>(
            GetScene(), &BirdsContainer->GetSceneObject(), *prefab, false);
        if (!bird) continue;
        bird->GetSceneObject().SetActive(true);
        bird->Init(DifficultyLevel, positions[i], Birdslayer.Get());
        _birds.emplace_back(bird);
    }
}

void AnglesPage::CreateItems() {
    if (!ItemTemplate || !ItemsContainer) {
        GetScene().GetLog().Error("Angles page has no thing template or items container", GetName());
        return;
    }
    // Makes one thing per angle for each wave: 3 x 2 = 6 at difficulty 1, 5 x 4 = 20 at difficulty
    // 3.
    for (int wave = 0; wave < _maxItemsCount; ++wave) {
        const int kind = GetRandomItem();
        for (const Angle angle : _angles) {
            BirdItem* thing = orvanta::SceneObjectExtendedMethods::AddChildByComponent<BirdItem>(
                GetScene(), &ItemsContainer->GetSceneObject(), *ItemTemplate, false);
            if (!thing) continue;
            thing->Init(static_cast<ItemType>(kind), angle);
            Items.emplace_back(thing);
        }
    }
    // ShowItems searches Items from the front, so this order decides which angle goes to which
    // start place; the order of the kinds is kept in _currentLevelItems and does not change.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
}

void AnglesPage::StartGame() {
    CreateBirds();
    CreateItems();
    // Must follow CreateItems, which draws the kinds that both the icons and ShowItems read.
    if (IconsController) IconsController->Init(DifficultyLevel, _currentLevelItems);
    StartRoutine(ShowItems(FirstWaveDelay));
    if (HintController) {
        HintController->ShowHint = [this] { ShowAngleHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

// Points from the first thing that is shown and not yet snapped to the bird of the same angle;
// when either is lacking, no hint appears.
void AnglesPage::ShowAngleHint() {
    if (!HintController || !ItemsContainer) return;
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (item == Items.end()) return;
    const auto* thing = dynamic_cast<const BirdItem*>(item->Get());
    if (!thing) return;
    const auto bird = std::find_if(_birds.begin(), _birds.end(), [thing](const engine::Ref<Bird>& b) {
        return b && b->Angle == thing->Angle;
    });
    if (bird == _birds.end() || !(*bird)->Target) return;
    const engine::Vector3 target = (*bird)->Target->GetPosition();
    HintController->Init(item->Get(), *ItemsContainer, {target.x, target.y}, false);
}

engine::Routine AnglesPage::ShowItems(double delay) {
    // Raised before the first wait and lowered on both ways out, because CheckCorrectPosition does
    // not end a wave while it is set.
    _waveArriving = true;
    // The delay is cut to whole seconds: 1.5 waits 1 second, and 0.5 becomes 0.
    co_await engine::WaitSeconds(static_cast<double>(static_cast<int>(delay)));
    _enableItems.clear();
    // A copy, so that reversing it leaves the page's own list in order; the places are filled from
    // the last to the first.
    std::vector<Vector2> positions = GetLevelStartPosition();
    std::reverse(positions.begin(), positions.end());
    // Fewer kinds than waves are recorded when CreateItems gave up early, for example without a
    // template; the index would then run past the list.
    if (static_cast<std::size_t>(_currentItemType) >= _currentLevelItems.size()) {
        _waveArriving = false;
        co_return;
    }
    const int kind = _currentLevelItems[_currentItemType];
    for (const Vector2& p : positions) {
        if (MediaPlayer) MediaPlayer->PlaySound("item_in", false, false);
        BirdItem* thing = nullptr;
        for (const engine::Ref<ItemBase>& ref : Items) {
            auto* candidate = dynamic_cast<BirdItem*>(ref.Get());
            if (!candidate || static_cast<int>(candidate->Type) != kind) continue;
            if (std::find(_enableItems.begin(), _enableItems.end(), candidate) != _enableItems.end())
                continue;
            thing = candidate;
            break;
        }
        if (!thing) {
            GetScene().GetLog().Error("Angles page has no thing left for a start place of wave " +
                                          std::to_string(_currentItemType),
                                      GetName());
            break;
        }
        thing->SetStartPosition(p);
        // Read between setting the start position and the jump to the icon, as this is where the
        // flight has to end. Without an icons controller the flight starts and ends here.
        const engine::Vector3 home = thing->GetTransform().GetPosition();
        const engine::Vector3 icon =
            IconsController ? IconsController->GetIconPosition(_currentItemType) : home;
        thing->GetTransform().SetPosition(icon); // no frame at the start place before the flight
        thing->Move(icon, home, FlightSeconds, nullptr);
        thing->SetShow(true);
        _enableItems.emplace_back(thing);
        co_await engine::WaitSeconds(ItemsInterval);
    }
    if (IconsController) IconsController->Hide();
    _waveArriving = false;
    // Every thing of the wave was stowed while the last ones were still flying in.
    if (_enableItems.empty()) WaveStowed();
}

void AnglesPage::CheckCorrectPosition() {
    auto* thing = dynamic_cast<BirdItem*>(ActiveItem.Get());
    if (!thing) return;
    const auto bird = std::find_if(_birds.begin(), _birds.end(), [thing](const engine::Ref<Bird>& b) {
        return b && b->Check(*thing);
    });
    if (bird == _birds.end()) {
        // The callback runs after the flight back, when the thing may be gone, so it holds a Ref
        // instead of the raw pointer.
        engine::Ref<BirdItem> ref(thing);
        thing->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    // Comes before the test below because it takes the thing out of _enableItems; the last thing
    // of a wave leaves the list empty.
    Stow(*thing, **bird);
    // A wave still flying in is not over, even when the things out so far are stowed.
    if (!_enableItems.empty() || _waveArriving) return;
    WaveStowed();
}

void AnglesPage::Stow(BirdItem& thing, Bird& bird) {
    // Done at once, not when the flight into the pocket ends, so the next wave can be started
    // meanwhile.
    std::erase_if(_enableItems, [&thing](const engine::Ref<BirdItem>& t) { return t.Get() == &thing; });
    // The thing joins the bird first because the target below is a local position, and from then
    // on it moves with the bird.
    thing.GetTransform().SetParent(&bird.GetTransform(), true);
    const engine::Vector3 target = bird.Target ? bird.Target->GetLocalPosition() : engine::Vector3{};
    // The page may be left during the flight and its birds removed, so the callbacks hold Refs and
    // check each one before use.
    engine::Ref<BirdItem> stowed(thing);
    engine::Ref<Bird> owner(bird);
    engine::Ref<AnglesPage> page(*this);
    thing.SnapOnTargetPosition({target.x, target.y}, IntoPocketSeconds, StowedDepth, false, true,
                               [stowed, owner, page] {
        if (!stowed) return;
        if (page && page->MediaPlayer) page->MediaPlayer->PlaySound("right_answer", false, false);
        if (page && page->HintController) page->HintController->ChangeHintInterval();
        // The pocket closes only after the thing has shrunk to nothing, so it does not shut on a
        // visible thing.
        stowed->Zoom(stowed->GetTransform().GetLocalScale(), {0, 0, 0}, ShrinkSeconds, [owner] {
            if (owner) owner->ClosePocket();
        });
    });
}

// Reached from the last drop or, if all was stowed early, from the end of ShowItems. At difficulty
// 1 the index values 1 and 2 start another wave, and 3 makes the birds celebrate and ends the
// level.
void AnglesPage::WaveStowed() {
    ++_currentItemType;
    if (_currentItemType < _maxItemsCount) {
        StartRoutine(ShowItems(NextWaveDelay));
        return;
    }
    for (const auto& bird : _birds)
        if (bird) bird->Celebrate();
    GoBack(FinishDelay);
}

// Asks about the place alone: Reaches is not given the thing, so a bird of the wrong angle counts
// as well.
bool AnglesPage::IsDropPlace(Vector2 point) const {
    return std::any_of(_birds.begin(), _birds.end(),
                       [point](const engine::Ref<Bird>& b) { return b && b->Reaches(point); });
}

// _currentLevelItems has to be emptied because GetRandomItem appends to it, and the next visit
// would otherwise begin with the old kinds. _levelItems needs no clearing, as OnNavigatedTo fills
// it anew.
void AnglesPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    if (BirdsContainer)
        orvanta::SceneObjectExtendedMethods::RemoveAllChild(BirdsContainer->GetSceneObject());
    _birds.clear();
    _enableItems.clear();
    _currentLevelItems.clear();
    _waveArriving = false;
}

} // namespace game::angles
