/*
 * Runs a sorting game in which a boat belongs to the pier whose number equals its lifebuoy count.
 * OnNavigatedTo builds the pool of counts and the pier numbers, then creates the boats, then gives
 * the piers their markers; each step reads what the one before it left. StartGame puts boats on
 * the free start places and arms the hint. CheckCorrectPosition handles a drop: it sends the boat
 * back or moors it, brings up a hidden one and ends the game when all are moored. The steps share
 * Items, where IsSnap and GetShow tell moored, floating and hidden boats apart.
 */
#include "game/pages/boats/BoatsPage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/boats/Boat.h"
#include "game/pages/boats/Pier.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector2;

void BoatsPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        // Level 0 plays as 1 and level 5 as 3. The result is stored back because
        // GetPositionsByLevel reads DifficultyLevel again at each mooring, and its berths must fit
        // the number of boats chosen below.
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Boats has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    // One boat of each count becomes a marker, so 9 boats leave 6 to sort, two per pier, and 12
    // leave 9, three per pier. The total must stay a multiple of three for the counts to share out
    // evenly.
    _itemsCount = DifficultyLevel == 3 ? 12 : 9;
    // Level 1 uses the counts 1, 2 and 3, the higher levels 2, 3 and 4. On level 2 the pool
    // becomes 2, 3, 4 three times over.
    const int shift = DifficultyLevel == 1 ? 0 : 1;
    _levelLifebuoys.clear();
    for (int round = 0; round < _itemsCount / 3; ++round)
        for (int j = 0; j < 3; ++j)
            _levelLifebuoys.push_back(j + 1 + shift);
    // Keeps each count once, in order of first appearance, so the first pier gets the lowest. This
    // must happen before CreateBoats, which takes the counts out of the pool.
    _piersNumbers.clear();
    for (int count : _levelLifebuoys)
        if (std::find(_piersNumbers.begin(), _piersNumbers.end(), count) == _piersNumbers.end())
            _piersNumbers.push_back(count);
    CreateBoats();
    InitPiers();
}

const std::vector<Vector2>& BoatsPage::GetPositionsByLevel() const {
    return DifficultyLevel == 3 ? HardTargetPierPositions : EasyPositions;
}

// Draws without putting back, so the boats together carry just the counts of the pool, dealt in
// random order. An empty pool gives 0, a number that OnNavigatedTo deals to no pier.
int BoatsPage::GetRandomLifebuoysCount() {
    if (_levelLifebuoys.empty()) return 0;
    const auto at = static_cast<std::size_t>(
        GetScene().GetRandom().Range(0, static_cast<int>(_levelLifebuoys.size())));
    const int count = _levelLifebuoys[at];
    _levelLifebuoys.erase(_levelLifebuoys.begin() + static_cast<std::ptrdiff_t>(at));
    return count;
}

void BoatsPage::CreateBoats() {
    const engine::Prefab* prefab =
        BoatTemplate ? BoatTemplate->GetSceneObject().GetPrefab() : nullptr;
    if (!prefab || !ItemsContainer) {
        GetScene().GetLog().Error("Boats page has no boat template or items container; no boats",
                                  GetName());
        return;
    }
    int picture = 1;
    for (int n = 0; n < _itemsCount; ++n) {
        Boat* boat = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Boat>(
            GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
        // Skipping here, before a count is drawn, means a failed copy uses up neither a count nor
        // a picture.
        if (!boat) continue;
        boat->Init(picture, GetRandomLifebuoysCount());
        Items.emplace_back(boat);
        // Every picture once before any repeats; then any but the last one.
        if (++picture > Boat::PicturesCount) picture = GetScene().GetRandom().Range(1, 9);
    }
    // InitPiers, InitBoats and ShowNewItem all take the first fitting boat in list order, so this
    // shuffle decides which boats become markers, which float first and which pop up later.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
}

void BoatsPage::InitPiers() {
    for (std::size_t i = 0; i < Piers.size() && i < _piersNumbers.size(); ++i) {
        if (!Piers[i]) continue;
        const int number = _piersNumbers[i];
        const auto marker =
            std::find_if(Items.begin(), Items.end(), [number](const engine::Ref<ItemBase>& item) {
                const auto* boat = dynamic_cast<const Boat*>(item.Get());
                return boat && boat->GetLifebuoysCount() == number;
            });
        if (marker == Items.end()) {
            GetScene().GetLog().Error("Boats page has no marker boat for pier " +
                                          std::to_string(number),
                                      GetName());
            continue;
        }
        Piers[i]->Init(number, static_cast<Boat&>(**marker));
    }
}

void BoatsPage::StartGame() {
    InitBoats();
    if (HintController) {
        HintController->ShowHint = [this] { ShowHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void BoatsPage::InitBoats() {
    std::vector<ItemBase*> waiting;
    // Pier::Init has already shown the markers, so they drop out here and cannot be given a
    // floating place.
    for (const engine::Ref<ItemBase>& item : Items)
        if (item && !item->IsSnap && !item->GetShow()) waiting.push_back(item.Get());
    auto next = waiting.begin();
    for (const Vector2& p : StartBoatsPositions) {
        // With 9 waiting boats and 6 places, 3 boats stay hidden until ShowNewItem needs them.
        // With fewer boats than places, the remaining places stay empty.
        if (next == waiting.end()) break;
        (*next)->SetStartPosition(p);
        (*next)->SetShow(true);
        ++next;
    }
}

void BoatsPage::CheckCorrectPosition() {
    auto* boat = dynamic_cast<Boat*>(ActiveItem.Get());
    if (!boat) return;
    _currentItem = boat;
    const engine::Vector3 p = boat->GetTransform().GetLocalPosition();
    // The boat's and the piers' local positions are compared directly, so their containers must
    // share one frame. The reaches of two piers may overlap, but the pier numbers differ, so at
    // most one pier accepts the boat.
    const auto pier = std::find_if(Piers.begin(), Piers.end(), [&](const engine::Ref<Pier>& pr) {
        return pr && pr->Check({p.x, p.y}, boat->GetLifebuoysCount());
    });
    if (pier == Piers.end()) {
        engine::Ref<Boat> ref(boat);
        boat->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    (*pier)->Snap(*boat, GetPositionsByLevel());
    ShowNewItem(*boat);
    // This runs in the same call as Snap, so it relies on IsSnap being set when the mooring
    // starts, not when the boat arrives. Empty references count as moored, so a lost boat cannot
    // keep the game from ending.
    const bool allMoored =
        std::all_of(Items.begin(), Items.end(),
                    [](const engine::Ref<ItemBase>& item) { return !item || item->IsSnap; });
    if (!allMoored) return;
    for (const engine::Ref<ItemBase>& item : Items)
        if (auto* moored = dynamic_cast<Boat*>(item.Get())) moored->Cheer();
    GoBack(FinishDelay);
}

void BoatsPage::ShowNewItem(const Boat& dropped) {
    const auto hidden =
        std::find_if(Items.begin(), Items.end(),
                     [](const engine::Ref<ItemBase>& item) { return item && !item->GetShow(); });
    if (hidden == Items.end()) return;
    ItemBase& item = **hidden;
    item.SetStartPosition(dropped.GetStartPosition());
    // The scale drops to zero before the boat is shown; otherwise it could appear at full size
    // before Zoom starts it from 0.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.SetShow(true);
    item.Zoom(0, 1, true, PopUpAmplitude, orvanta::EasingMode::EaseOut);
}

void BoatsPage::ShowHint() {
    if (!HintController || !ItemsContainer) return;
    // Removes the copy left by the previous hint, so that two never show at once.
    if (HintController->HandHintObj) {
        GetScene().Destroy(HintController->HandHintObj->GetSceneObject());
        HintController->HandHintObj.Reset();
    }
    const auto open = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    // Nothing floats any more, so there is no boat to demonstrate with.
    if (open == Items.end()) return;
    auto* boat = dynamic_cast<Boat*>(open->Get());
    const engine::Prefab* prefab = boat ? boat->GetSceneObject().GetPrefab() : nullptr;
    engine::Transform* parent = ItemsContainer->GetParent();
    if (!prefab || !parent) return;
    const auto pier = std::find_if(Piers.begin(), Piers.end(), [boat](const engine::Ref<Pier>& p) {
        return p && p->Number == boat->GetLifebuoysCount();
    });
    if (pier == Piers.end()) return;

    // A frozen, see-through copy of the boat, without its waves.
    Boat* copy = prefab->Instantiate(GetScene(), parent).GetComponent<Boat>();
    if (!copy) return;
    copy->Init(boat->GetBoatNumber(), boat->GetLifebuoysCount());
    copy->OnDepthChange = nullptr;
    copy->SetShow(true);
    // The start position is local to ItemsContainer, but the copy hangs from that container's
    // parent. The two agree as long as the container sits unscaled at its parent's origin.
    const Vector2 start = boat->GetStartPosition();
    copy->GetTransform().SetLocalPosition({start.x, start.y, 0});
    copy->GetTransform().SetLocalScale({1, 1, 1});
    if (copy->Skeleton && copy->Skeleton->GetSceneObject().IsActiveSelf()) {
        if (boat->Skeleton)
            if (const auto entry = boat->Skeleton->GetCurrent(0))
                copy->Skeleton->SetAnimation(0, entry->GetAnimationName(), true);
        copy->Skeleton->TimeScale = 0;
        copy->Skeleton->SetAlpha(HintAlpha);
        copy->Skeleton->SetSortingOrder(50);
    }
    const engine::Color ghost{1, 1, 1, HintAlpha};
    if (copy->BoatView) {
        copy->BoatView->SetColor(ghost);
        // The hull goes one below the lifebuoys, flag and skeleton at 50, so it does not cover
        // them, and the whole copy lies above the moored boats.
        copy->BoatView->SetSortingOrder(49);
    }
    if (copy->Lifebuoy) {
        copy->Lifebuoy->SetColor(ghost);
        copy->Lifebuoy->SetSortingOrder(50);
    }
    if (copy->SkeletonFlag) {
        copy->SkeletonFlag->SetAlpha(HintAlpha);
        copy->SkeletonFlag->SetSortingOrder(50);
    }
    copy->SetWavesActive(false);
    // Stored before the hand is looked up, so that even without a hand the next ShowHint finds
    // this copy and destroys it.
    HintController->HandHintObj = copy;

    orvanta::DragHandHint* hand = HintController->DragHandHint.Get();
    if (!hand) {
        GetScene().GetLog().Warning("Boats page has no drag hand", GetName());
        return;
    }
    hand->SetUnpressed([this] {
        // The copy is looked up again when the hand lets go, because it may have been replaced or
        // destroyed since the hint began.
        Boat* ghostBoat = HintController ? dynamic_cast<Boat*>(HintController->HandHintObj.Get())
                                         : nullptr;
        if (!ghostBoat) return;
        // The copy fades out where the hand let go, then goes.
        auto& storyboard = ghostBoat->GetSceneObject().AddComponent<orvanta::Storyboard>();
        auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
        fade.From = HintAlpha;
        fade.To = 0;
        fade.Duration = engine::Milliseconds(HintFadeMilliseconds);
        engine::Ref<Boat> ref(ghostBoat);
        // The page holds both fade subscriptions so that OnNavigatedFrom can release them. The
        // callbacks hold a Ref and test it, as the copy can go before the fade ends.
        _hintFadeTick = fade.Tick.Subscribe([ref](const orvanta::SimpleAnimationBase::Value& v) {
            if (!ref) return;
            const float a = std::get<float>(v);
            if (ref->Skeleton && ref->Skeleton->GetSceneObject().IsActiveSelf())
                ref->Skeleton->SetAlpha(a);
            if (ref->SkeletonFlag) ref->SkeletonFlag->SetAlpha(a);
            if (ref->BoatView) ref->BoatView->SetColor({1, 1, 1, a});
            if (ref->Lifebuoy) ref->Lifebuoy->SetColor({1, 1, 1, a});
        });
        _hintFadeCompleted = storyboard.Completed.Subscribe(
            [this, ref](orvanta::Storyboard*, const engine::EventArgs&) {
                if (ref) GetScene().Destroy(ref->GetSceneObject());
            });
        storyboard.Begin();
    });
    const engine::Vector3 from = copy->GetTransform().GetLocalPosition();
    // The hand's target is 400 right of the pier and 150 above it. That lies inside the reach
    // Pier::InZone tests, 800 to the side and 250 up, so the hint shows a drop that would count.
    hand->Init({from.x, from.y}, (*pier)->GetPosition() + HintTargetOffset, 1.0f,
               &copy->GetTransform(), true);
    hand->Play();
}

void BoatsPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    _hintFadeTick.Release();
    _hintFadeCompleted.Release();
    _currentItem.Reset();
    _levelLifebuoys.clear();
    _piersNumbers.clear();
}

} // namespace game
