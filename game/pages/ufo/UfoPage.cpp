/*
 * Runs the ufo sorting game, in which aliens are dropped on the ship whose number equals their eye
 * count. Arrival creates the whole stock of hidden aliens and gives each ship a pilot from it;
 * StartGame then shows the first six. A correct drop seats the alien and checks whether the ships
 * are full; if so, a timer leads to BeamIn, which moves the ships and shows nine more. The stock
 * is the shared Items list, where an alien's IsSnap and GetShow tell whether it is seated, waiting
 * or still hidden. Aliens must therefore exist before pilots are picked, and pilots before the
 * first wave.
 */
#include "game/pages/ufo/UfoPage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/hand-hint/DragHandHint.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/controllers/DragHintController.h"
#include "game/controllers/SkeletonHintCopy.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/ufo/Alien.h"
#include "game/pages/ufo/SpaceShip.h"
#include "game/sorting-core/CorvilloTasksManager.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector2;

void UfoPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // The counts below only work for levels 1 to 3. Level 0 would give two colours, too few for
    // three differently coloured pilots, and level 4 would ask for a sixth colour.
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Ufo has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    // Per eye count this makes 6, 9 or 12 aliens. One is the pilot, two come in the first wave and
    // three in each later one: 1 + 2 + 3 = 6, so level 1 has one later wave, level 2 two and level
    // 3 three.
    _itemsCount = 9 + 9 * DifficultyLevel; // 18, 27, 36
    _aliensKinds = 2 + DifficultyLevel;    // 3, 4, 5 colours
    CreateAliens();
    InitSpaceShips();
}

void UfoPage::OnNavigatedToCompleted() {
    SortingPageBase::OnNavigatedToCompleted();
    // The companion app introduces its exercises; the stand-alone game starts at once.
    if (dynamic_cast<CorvilloTasksManager*>(SortingGameTasksManager.get()))
        StartRoutine(DelayedIntro());
}

engine::Routine UfoPage::DelayedIntro() {
    co_await engine::WaitSeconds(IntroDelaySeconds);
    // The player is tested after the wait, at the moment it is used, not when the routine starts.
    if (MediaPlayer) MediaPlayer->PlaySound("UFO_intro");
}

// Fills Items in groups of three, one alien per eye count in a single colour. Level 1 makes 18 / 3
// = 6 groups, so each of its three colours appears twice with every eye count, and InitSpaceShips
// can find any pairing of colour and ship number.
void UfoPage::CreateAliens() {
    if (!ItemsContainer) {
        GetScene().GetLog().Error("Ufo page has no items container", GetName());
        return;
    }
    int color = 1;
    for (int group = 0; group < _itemsCount / 3; ++group) {
        for (int eyes = 1; eyes <= 3; ++eyes) {
            const auto templ = std::find_if(
                AliensTemplates.begin(), AliensTemplates.end(), [&](const engine::Ref<Alien>& t) {
                    return t && static_cast<int>(t->Color) == color && t->EyesCount == eyes;
                });
            const engine::Prefab* prefab =
                templ != AliensTemplates.end() ? (*templ)->GetSceneObject().GetPrefab() : nullptr;
            // Stops at the first gap and keeps the aliens already made, so Items may end up
            // shorter than _itemsCount.
            if (!prefab) {
                GetScene().GetLog().Error("Ufo page has no alien template of colour " +
                                              std::to_string(color) + " with " +
                                              std::to_string(eyes) + " eyes; stopped at " +
                                              std::to_string(Items.size()) + " aliens",
                                          GetName());
                return;
            }
            Alien* alien = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Alien>(
                GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
            if (!alien) return;
            alien->Init();
            alien->GetTransform().SetLocalScale({1, 1, 1});
            Items.emplace_back(alien);
        }
        // Colours count from 1 and wrap: with three kinds, 1 gives 2, 2 gives 3, and 3 gives 3 % 3
        // + 1 = 1.
        color = color % _aliensKinds + 1;
    }
}

// Searches in creation order, so the colours within one eye count come out in the order
// CreateAliens cycled them. Null means that this eye count is used up.
Alien* UfoPage::NextHidden(int eyes) const {
    for (const engine::Ref<ItemBase>& ref : Items) {
        auto* alien = dynamic_cast<Alien*>(ref.Get());
        if (alien && !alien->IsSnap && !alien->GetShow() && alien->EyesCount == eyes) return alien;
    }
    return nullptr;
}

void UfoPage::InitSpaceShips() {
    std::vector<int> kinds;
    for (int k = 1; k <= _aliensKinds; ++k)
        kinds.push_back(k);
    for (const engine::Ref<SpaceShip>& ship : SpaceShips) {
        // A ship beyond the number of colours gets no pilot, because every earlier ship has
        // removed one colour from the list.
        if (!ship || kinds.empty()) continue;
        const int kind = orvanta::ListExtendedMethods::GetRandomItem(kinds, GetScene().GetRandom());
        std::erase(kinds, kind); // the three pilots wear three different colours
        Alien* pilot = nullptr;
        for (const engine::Ref<ItemBase>& ref : Items) {
            auto* alien = dynamic_cast<Alien*>(ref.Get());
            if (alien && !alien->GetShow() && alien->EyesCount == ship->Number &&
                static_cast<int>(alien->Color) == kind) {
                pilot = alien;
                break;
            }
        }
        if (!pilot) {
            GetScene().GetLog().Error("Ufo page has no pilot for ship " +
                                          std::to_string(ship->Number),
                                      GetName());
            continue;
        }
        ship->Init(*pilot);
    }
}

void UfoPage::StartGame() {
    InitAliens();
    if (HintController) {
        HintController->ShowHint = [this] { ShowHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void UfoPage::InitAliens() {
    // Two aliens for each ship. The shuffle only decides which eye count lands on which position,
    // so a position list shorter than six would show an uneven mix.
    std::vector<int> eyes = {1, 1, 2, 2, 3, 3};
    orvanta::ListExtendedMethods::Shuffle(eyes, GetScene().GetRandom());
    for (std::size_t i = 0; i < FirstAliensPositions.size() && i < eyes.size(); ++i) {
        Alien* alien = NextHidden(eyes[i]);
        if (!alien) break;
        alien->SetStartPosition(FirstAliensPositions[i]);
        alien->SetShow(true);
        alien->PlayAnimation(Alien::IdleAnimationName);
    }
}

void UfoPage::ShowNextAliens() {
    // Three per eye count, so the stocks of all three run down evenly. After the last wave the
    // first lookup finds nothing and the loop ends without showing anyone.
    std::vector<int> eyes = {1, 1, 1, 2, 2, 2, 3, 3, 3};
    orvanta::ListExtendedMethods::Shuffle(eyes, GetScene().GetRandom());
    for (std::size_t i = 0; i < SecondAliensPositions.size() && i < eyes.size(); ++i) {
        Alien* alien = NextHidden(eyes[i]);
        if (!alien) break;
        alien->SetStartPosition(SecondAliensPositions[i]);
        alien->SetShow(true);
        alien->PlayAnimation(Alien::IdleAnimationName);
        // Starting from zero scale keeps the alien from appearing at full size before the zoom
        // makes it grow.
        alien->GetTransform().SetLocalScale({0, 0, 0});
        alien->Zoom(0, 1, true, 5, orvanta::EasingMode::EaseOut);
    }
}

void UfoPage::CheckCorrectPosition() {
    auto* alien = dynamic_cast<Alien*>(ActiveItem.Get());
    if (!alien) return;
    const engine::Vector3 p = alien->GetTransform().GetLocalPosition();
    const auto ship = std::find_if(SpaceShips.begin(), SpaceShips.end(), [&](const engine::Ref<SpaceShip>& s) {
        return s && s->Check({p.x, p.y}, alien->EyesCount);
    });
    if (ship == SpaceShips.end()) {
        // The callback runs later, so it holds a Ref it can test instead of a bare pointer. The
        // depth is restored only then, which keeps the alien drawn in front on its way back.
        engine::Ref<Alien> ref(alien);
        alien->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    (*ship)->Snap(*alien);
    // Has to follow Snap, since both this check and the one below read what seating changes.
    CheckSpaceShips();
    // Empty references count as seated, so a lost alien cannot keep the game from ending.
    const bool allSeated = std::all_of(Items.begin(), Items.end(),
                                       [](const engine::Ref<ItemBase>& i) { return !i || i->IsSnap; });
    if (allSeated) GoBack(FinishDelay);
}

void UfoPage::CheckSpaceShips() {
    const bool allFull = !SpaceShips.empty() &&
                         std::all_of(SpaceShips.begin(), SpaceShips.end(),
                                     [](const engine::Ref<SpaceShip>& s) { return s && s->IsFull; });
    // The ships stay full while the timer runs, so without the _beamTimer test another check could
    // start a second beam-in. A null ship makes allFull false, which is why the loop below needs
    // no null check.
    if (!allFull || _beamTimer) return;
    for (const engine::Ref<SpaceShip>& ship : SpaceShips)
        ship->Cheer();
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(BeamDelaySeconds);
    _beamTimer = timer;
    _beamTick = timer.Tick.Subscribe(
        [this](orvanta::DispatcherTimer*, const engine::EventArgs&) { BeamIn(); });
    timer.Begin();
}

void UfoPage::BeamIn() {
    // Ends the timer at its first tick, so each full load beams once. Emptying _beamTimer also
    // lets CheckSpaceShips start a new one for the next wave.
    if (_beamTimer) {
        _beamTimer->Stop();
        GetScene().Destroy(*_beamTimer);
    }
    _beamTimer.Reset();
    _beamTick.Release();
    if (MediaPlayer) MediaPlayer->PlaySound("ufo_pick", false, false);
    for (const engine::Ref<SpaceShip>& ship : SpaceShips)
        if (ship) StartRoutine(ship->Move());
    // The Move routines have only been started here, so the new aliens pop up while the ships are
    // still busy.
    ShowNextAliens();
}

void UfoPage::ShowHint() {
    if (!HintController || !ItemsContainer) return;
    // The previous ghost goes first, even if no new hint follows, so two are never on screen
    // together.
    if (HintController->HandHintObj) GetScene().Destroy(HintController->HandHintObj->GetSceneObject());
    HintController->HandHintObj.Reset();
    Alien* alien = nullptr;
    for (const engine::Ref<ItemBase>& ref : Items) {
        auto* candidate = dynamic_cast<Alien*>(ref.Get());
        if (candidate && !candidate->IsSnap && candidate->GetShow()) {
            alien = candidate;
            break;
        }
    }
    // Happens between the last correct drop of a wave and its beam-in: the aliens on show are
    // seated and the rest are hidden.
    if (!alien) return;
    const auto ship = std::find_if(SpaceShips.begin(), SpaceShips.end(), [alien](const engine::Ref<SpaceShip>& s) {
        return s && s->Number == alien->EyesCount;
    });
    if (ship == SpaceShips.end()) return;

    // A see-through, frozen copy of the alien, dragged by the hand to its ship.
    engine::Transform* parent = ItemsContainer->GetParent();
    SkeletonItemBase* ghost = SkeletonHintCopy::Make(*alien, parent ? *parent : *ItemsContainer, GhostOrder);
    if (!ghost) return;
    // Stored before the hand is looked up, so that the next hint removes this ghost even when
    // there is no hand to drag it.
    HintController->HandHintObj = ghost;
    orvanta::DragHandHint* hand = HintController->DragHandHint.Get();
    if (!hand) return;
    // Looks the ghost up again through the controller, because the one made here may have been
    // destroyed or replaced by the time the hand lets go.
    hand->SetUnpressed([this] {
        // The ghost fades where the hand let go, then goes.
        auto* held = HintController ? dynamic_cast<SkeletonItemBase*>(HintController->HandHintObj.Get()) : nullptr;
        if (held) SkeletonHintCopy::FadeOut(*held);
    });
    // The hint starts from the alien's waiting place, not from wherever it is at the moment.
    const Vector2 start = alien->GetStartPosition();
    hand->Init(start, (*ship)->GetPosition(), HintMoveSeconds, &ghost->GetTransform(), true);
    hand->Play();
}

void UfoPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    // A beam-in still waiting would start the next wave on a page that is gone.
    if (_beamTimer) GetScene().Destroy(*_beamTimer);
    _beamTimer.Reset();
    // The tick handler captures this page, so the subscription must not outlive the visit.
    _beamTick.Release();
}

} // namespace game
