/*
 * Plays one visit of a sorting game in which animals are dragged to spots that suit their kind.
 * OnNavigatedTo copies the templates into Items and takes one marker per kind out of the shuffled
 * _allItems; StartGame then moves up to ItemsCount of the rest into _enableItems, so it has to run
 * second. CheckCorrectPosition handles each drop: a good one claims a spot in _disablePositions,
 * leaves _enableItems and brings up a hidden animal through ShowNewItem, until that list is empty
 * and the page goes back. Markers and placed animals share _disablePositions, so no spot is given
 * out twice.
 */
#include "game/pages/animals/AnimalsPage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"

#include <algorithm>

namespace game {

using engine::Vector2;

namespace {
Vector2 LocalXY(const engine::Component& c) {
    const engine::Vector3 p = c.GetTransform().GetLocalPosition();
    return {p.x, p.y};
}
// Spots count as the same when less than 0.00001 apart, as 1e-10 is that distance squared. In
// float, neighbouring values from 128 upwards lie further apart than this, so there it amounts to
// exact equality: a taken spot has to carry the same numbers as the listed one.
bool Same(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}
} // namespace

void AnimalsPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    CreateItems();
    _allItems.clear();
    for (const engine::Ref<ItemBase>& item : Items)
        if (auto* animal = dynamic_cast<Animal*>(item.Get())) _allItems.emplace_back(animal);
    // The shuffle decides which animal of a kind becomes its marker, since the search below takes
    // the first one it meets.
    orvanta::ListExtendedMethods::Shuffle(_allItems, GetScene().GetRandom());

    _markers.clear();
    _disablePositions.clear();
    // Must stay in the order of SnapItemsPositions, as one index reads both lists.
    const Animal::Type kinds[] = {Animal::Type::Bird, Animal::Type::Rabbit, Animal::Type::Fish};
    for (std::size_t i = 0; i < 3 && i < SnapItemsPositions.size(); ++i) {
        const auto found =
            std::find_if(_allItems.begin(), _allItems.end(), [&](const engine::Ref<Animal>& a) {
                return a && a->AnimalType == kinds[i];
            });
        if (found == _allItems.end()) {
            GetScene().GetLog().Error("Animals page has no marker of kind " + std::to_string(i),
                                      GetName());
            continue;
        }
        Animal& marker = **found;
        marker.SnapOnTargetPosition(SnapItemsPositions[i], SnapSeconds, HomeDepth, true, true,
                                    nullptr);
        marker.SetShow(true);
        if (marker.Skeleton) marker.Skeleton->TimeScale = 1;
        marker.StopIdleAnimation();
        marker.PlayAnimation(Animal::HomeAnimationName);
        // The marker's place is taken from the start, so no animal is sent to a spot it already
        // fills.
        _disablePositions.push_back(marker.TargetPosition);
        // Kept before the erase, which makes found invalid; the marker reference stays good
        // because it names the animal, not the list entry.
        _markers.push_back(*found);
        _allItems.erase(found);
    }
}

void AnimalsPage::CreateItems() {
    if (!ItemsContainer) {
        GetScene().GetLog().Error("Animals page has no items container; no animals", GetName());
        return;
    }
    for (const engine::Ref<Animal>& t : ItemsTemplates) {
        // The copy comes from the prefab the template was built from, not from the template
        // itself; a template without one is skipped.
        const engine::Prefab* prefab = t ? t->GetSceneObject().GetPrefab() : nullptr;
        if (!prefab) continue;
        Animal* animal = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Animal>(
            GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
        if (!animal) continue;
        animal->Init();
        Items.emplace_back(animal);
    }
}

void AnimalsPage::StartGame() {
    // The animals are set out first, so that the hint finds a shown one when its timer fires.
    InitEnableItems();
    if (HintController) {
        HintController->ShowHint = [this] { ShowHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void AnimalsPage::InitEnableItems() {
    _enableItems.clear();
    // Animals move from one list to the other rather than being copied, so none can be dealt
    // twice. What is left in _allItems takes no part in this visit's game.
    for (auto it = _allItems.begin(); it != _allItems.end() && _enableItems.size() < ItemsCount;) {
        if (*it && !(*it)->GetShow()) {
            _enableItems.push_back(*it);
            it = _allItems.erase(it);
        } else {
            ++it;
        }
    }
    if (_enableItems.size() < ItemsCount)
        GetScene().GetLog().Warning("Animals page has only " +
                                        std::to_string(_enableItems.size()) + " animals to place",
                                    GetName());
    // Taken after the list is filled, so a short supply also shortens the progress: with 9 animals
    // found, GetProgressSteps returns 9, not 12.
    _toPlace = static_cast<int>(_enableItems.size());
    orvanta::ListExtendedMethods::Shuffle(_enableItems, GetScene().GetRandom());
    // Only as many animals as there are start positions are shown; the others stay hidden until
    // ShowNewItem needs them. With 12 animals and 5 positions, 5 are shown and 7 wait.
    for (std::size_t i = 0; i < StartItemsPositions.size() && i < _enableItems.size(); ++i) {
        Animal& animal = *_enableItems[i];
        const Vector2 p = StartItemsPositions[i];
        animal.GetTransform().SetLocalPosition({p.x, p.y, 0});
        animal.SetStartPosition(p);
        animal.SetShow(true);
    }
}

// Returns a reference to the page's own list, so the result must not be held across a change to
// that list. A value outside the three kinds gets the birds' spots.
const std::vector<Vector2>& AnimalsPage::GetPositions(Animal::Type type) const {
    switch (type) {
    case Animal::Type::Rabbit: return RabbitsPositions;
    case Animal::Type::Fish: return FishPositions;
    case Animal::Type::Bird: break;
    }
    return BirdsPositions;
}

bool AnimalsPage::IsTaken(Vector2 spot) const {
    return std::any_of(_disablePositions.begin(), _disablePositions.end(),
                       [spot](Vector2 taken) { return Same(spot, taken); });
}

// Judges where ActiveItem was let go. The drop only has to be near some spot of the animal's kind;
// the spot it gets is the first free one in list order. With spots A, B and C and A taken, a
// rabbit dropped at C settles at B.
void AnimalsPage::CheckCorrectPosition() {
    auto* animal = dynamic_cast<Animal*>(ActiveItem.Get());
    if (!animal) return;
    _currentItem = animal;
    const std::vector<Vector2>& spots = GetPositions(animal->AnimalType);
    const auto free = std::find_if(spots.begin(), spots.end(),
                                   [this](Vector2 spot) { return !IsTaken(spot); });
    // Near any spot of its kind it goes home, as long as the home has room left.
    if (free == spots.end() || !animal->IsNearlyToTargetPosition(LocalXY(*animal), spots)) {
        engine::Ref<Animal> ref(animal);
        animal->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    // The callback holds a Ref and tests it, as the animal may be gone by the time the glide ends.
    engine::Ref<Animal> ref(animal);
    animal->SkeletonItemBase::SnapOnTargetPosition(*free, SnapSeconds, HomeDepth, true, [ref] {
        if (!ref) return;
        if (ref->Skeleton) ref->Skeleton->TimeScale = 1;
        ref->PlayAnimation(Animal::HomeAnimationName);
    });
    // Claimed at once rather than when the glide ends, so the next drop cannot choose the same
    // spot.
    _disablePositions.push_back(*free);
    // Must come before the emptiness test, which decides whether the game is over.
    _enableItems.erase(std::remove(_enableItems.begin(), _enableItems.end(), ref),
                       _enableItems.end());
    if (!_enableItems.empty()) {
        ShowNewItem(animal->GetStartPosition());
        return;
    }
    // Items is searched because _enableItems is empty by now; it lists markers and placed animals
    // alike.
    for (const engine::Ref<ItemBase>& item : Items)
        if (auto* home = dynamic_cast<Animal*>(item.Get()); home && home->IsSnap)
            home->PlayAnimation(Animal::CheerAnimationName);
    GoBack(FinishDelay);
}

// Refills the place that the animal just sent home had started from. Once no hidden animal is left
// the place stays empty: with 12 animals and 5 start positions, the first 7 homecomings bring a
// new one and the last 5 do not.
void AnimalsPage::ShowNewItem(Vector2 startPosition) {
    const auto hidden =
        std::find_if(_enableItems.begin(), _enableItems.end(),
                     [](const engine::Ref<Animal>& a) { return a && !a->GetShow(); });
    if (hidden == _enableItems.end()) return;
    Animal& animal = **hidden;
    animal.GetTransform().SetLocalPosition({startPosition.x, startPosition.y, 0});
    animal.SetStartPosition(startPosition);
    // Shrunk before it is shown, so it is not seen at full size before Zoom grows it from 0 to 1.
    animal.GetTransform().SetLocalScale({0, 0, 0});
    animal.SetShow(true);
    animal.Zoom(0, 1, true, PopUpAmplitude, orvanta::EasingMode::EaseOut);
}

// Shows the hand dragging a copy of a waiting animal to its home. A copy left from an earlier hint
// is destroyed first.
void AnimalsPage::ShowHint() {
    if (!HintController || !ItemsContainer) return;
    if (HintController->HandHintObj) {
        GetScene().Destroy(HintController->HandHintObj->GetSceneObject());
        HintController->HandHintObj.Reset();
    }
    const auto open = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (open == Items.end()) return;
    auto* animal = dynamic_cast<Animal*>(open->Get());
    const engine::Prefab* prefab = animal ? animal->GetSceneObject().GetPrefab() : nullptr;
    engine::Transform* parent = ItemsContainer->GetParent();
    const std::vector<Vector2>& spots = animal ? GetPositions(animal->AnimalType)
                                               : BirdsPositions;
    if (!prefab || !parent || spots.empty()) return;

    // A frozen, see-through copy of the animal that the hand carries home.
    Animal* copy = prefab->Instantiate(GetScene(), parent).GetComponent<Animal>();
    if (!copy) return;
    copy->OnDepthChange = nullptr;
    copy->SetShow(true);
    const Vector2 start = animal->GetStartPosition();
    copy->GetTransform().SetLocalPosition({start.x, start.y, 0});
    copy->GetTransform().SetLocalScale({1, 1, 1});
    if (copy->Skeleton) {
        copy->Skeleton->TimeScale = 0;
        copy->Skeleton->SetAlpha(HintAlpha);
        copy->Skeleton->SetSortingOrder(HintOrder);
    }
    // Stored before the hand is looked up: the let-go action below and the next hint both find the
    // copy through this reference.
    HintController->HandHintObj = copy;

    orvanta::DragHandHint* hand = HintController->DragHandHint.Get();
    if (!hand) {
        GetScene().GetLog().Warning("Animals page has no drag hand", GetName());
        return;
    }
    hand->SetUnpressed([this] {
        Animal* ghost = HintController ? dynamic_cast<Animal*>(HintController->HandHintObj.Get())
                                       : nullptr;
        if (!ghost) return;
        // The copy fades out where the hand let go, then goes.
        auto& storyboard = ghost->GetSceneObject().AddComponent<orvanta::Storyboard>();
        auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
        fade.From = HintAlpha;
        fade.To = 0;
        fade.Duration = engine::Milliseconds(HintFadeMilliseconds);
        // Both callbacks hold a Ref and test it, since a new hint may destroy the copy while it is
        // still fading.
        engine::Ref<Animal> ref(ghost);
        _hintFadeTick = fade.Tick.Subscribe([ref](const orvanta::SimpleAnimationBase::Value& v) {
            if (ref && ref->Skeleton) ref->Skeleton->SetAlpha(std::get<float>(v));
        });
        _hintFadeCompleted = storyboard.Completed.Subscribe(
            [this, ref](orvanta::Storyboard*, const engine::EventArgs&) {
                if (ref) GetScene().Destroy(ref->GetSceneObject());
            });
        storyboard.Begin();
    });
    // The last spot of the kind serves even when taken, because a drop near any of them counts
    // while one is free.
    hand->Init(start, spots.back(), 1.0f, &copy->GetTransform(), true);
    hand->Play();
}

void AnimalsPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    // The completion callback uses this page, so both subscriptions end with the visit. The
    // templates and position lists stay, since the next OnNavigatedTo builds from them.
    _hintFadeTick.Release();
    _hintFadeCompleted.Release();
    _currentItem.Reset();
    _allItems.clear();
    _enableItems.clear();
    _markers.clear();
    _disablePositions.clear();
}

} // namespace game
