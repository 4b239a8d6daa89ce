/*
 * Runs a level in which hippos are sorted into sandboxes by their signs. OnNavigatedTo settles the
 * difficulty and the counts, then StartGame builds the sandboxes, makes hippos for their shapes
 * and shows as many as there are start positions. From then on CheckCorrectPosition handles a
 * drop: it sends the hippo back, or seats it, brings out a waiting one and ends the level once all
 * are seated. ShowHint acts out a move with a ghost copy that the hint controller holds.
 */
#include "game/pages/sandpit/SandpitPage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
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
#include "game/pages/sandpit/Hippo.h"
#include "game/pages/sandpit/Sandbox.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game {

using engine::Vector2;

void SandpitPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // The difficulty sets the number of sandboxes and hippos and picks the position list, so it
    // must be within 1 to 3 before anything is counted. A value of 7 plays as 3, and 0 plays as 1.
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Sandpit has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    _itemsCount = HipposPerSandbox * (DifficultyLevel + 1); // 6, 9, 12
    // Refilled on each visit, because GetRandomShape takes the shapes it draws out of this pool.
    _possibleShapes = {1, 2, 3, 4};
    _takenPlaces = 0;
}

void SandpitPage::StartGame() {
    // Has to come first: it fills _currentLevelShapes, from which the loop below takes its shapes.
    CreateSandBoxes();
    if (_itemsCount >= HipposPerSandbox) {
        // One round makes the three hippos of one sandbox. At difficulty 2 there are 9 hippos, so
        // three rounds, and the list starts with the shapes of the three sandboxes in turn. If no
        // sandbox was made the list is empty and no hippo is created.
        for (int i = 0; i < _itemsCount / HipposPerSandbox && !_currentLevelShapes.empty(); ++i) {
            const int shape = _currentLevelShapes.front();
            _currentLevelShapes.erase(std::find(_currentLevelShapes.begin(), _currentLevelShapes.end(), shape));
            CreateHippos(static_cast<ShapeType>(shape), HipposPerSandbox);
        }
    }
    // The hippos were added in groups of one shape, so without the shuffle the first ones shown
    // would share a sign. ShowNewItem later follows the same shuffled order.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    // Hippos beyond the start positions stay hidden until ShowNewItem brings them out.
    for (std::size_t i = 0; i < StartHippoPositions.size() && i < Items.size(); ++i) {
        if (!Items[i]) continue;
        Items[i]->SetStartPosition(StartHippoPositions[i]);
        Items[i]->SetShow(true);
    }
    if (HintController) {
        HintController->ShowHint = [this] { ShowHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

SandpitPage::ShapeType SandpitPage::GetRandomShape() {
    const int shape = orvanta::ListExtendedMethods::GetRandomItem(_possibleShapes, GetScene().GetRandom());
    // Removing the drawn shape keeps two sandboxes of a level from sharing one. The pool must not
    // be empty here, which CreateSandBoxes checks before each call.
    std::erase(_possibleShapes, shape);
    return static_cast<ShapeType>(shape);
}

const std::vector<Vector2>& SandpitPage::GetLevelSandboxesPositions() const {
    switch (DifficultyLevel) {
    case 1: return EasySandboxesPositions;
    case 2: return MediumSandboxesPositions;
    default: return HardSandboxesPositions;
    }
}

const std::vector<Vector2>& SandpitPage::GetPositionsByShape(ShapeType shape) const {
    switch (shape) {
    case ShapeType::Circle: return CirclePositions;
    case ShapeType::Triangle: return TrianglePositions;
    case ShapeType::Hexagon: return HexagonPositions;
    default: return SquarePositions;
    }
}

void SandpitPage::CreateSandBoxes() {
    const engine::Prefab* prefab = SandboxTemplate ? SandboxTemplate->GetSceneObject().GetPrefab() : nullptr;
    const std::vector<Vector2>& positions = GetLevelSandboxesPositions();
    if (!prefab || !SandboxesContainer) {
        GetScene().GetLog().Error("Sandpit page has no sandbox template or container", GetName());
        return;
    }
    // The index runs up to and including the difficulty, giving two, three or four sandboxes, the
    // same number OnNavigatedTo multiplied by HipposPerSandbox.
    for (int index = 0; index <= DifficultyLevel; ++index) {
        if (static_cast<std::size_t>(index) >= positions.size() || _possibleShapes.empty()) {
            GetScene().GetLog().Error("Sandpit page has no place for sandbox " + std::to_string(index + 1),
                                      GetName());
            break;
        }
        auto* sandbox = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Sandbox>(
            GetScene(), &SandboxesContainer->GetSceneObject(), *prefab, true);
        if (!sandbox) break;
        sandbox->Init(GetRandomShape(), positions[static_cast<std::size_t>(index)]);
        _sandboxes.emplace_back(sandbox);
    }
    // Without this return the modulo below would divide by zero.
    if (_sandboxes.empty()) return;
    // Deals the shapes out in turn: two sandboxes A and B with six hippos give A B A B A B.
    // StartGame relies on this order, since the entries it takes from the front then name each
    // sandbox once.
    for (int i = 0; i < _itemsCount; ++i)
        _currentLevelShapes.push_back(
            static_cast<int>(_sandboxes[static_cast<std::size_t>(i) % _sandboxes.size()]->Shape));
}

void SandpitPage::CreateHippos(ShapeType shape, int hippoCount) {
    const engine::Prefab* prefab = HippoTemplate ? HippoTemplate->GetSceneObject().GetPrefab() : nullptr;
    if (!prefab || !ItemsContainer) {
        GetScene().GetLog().Error("Sandpit page has no hippo template or items container", GetName());
        return;
    }
    engine::Random& random = GetScene().GetRandom();
    // Shuffling once per group and then walking by index spreads the looks: hippos of a group
    // repeat a figure or a colour only when the list itself holds repeats or runs out and the
    // modulo starts it again.
    orvanta::ListExtendedMethods::Shuffle(_hippoTypes, random);
    orvanta::ListExtendedMethods::Shuffle(_hippoColors, random);
    for (int i = 0; i < hippoCount; ++i) {
        auto* hippo = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Hippo>(
            GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
        if (!hippo) return;
        hippo->Init(shape, _hippoTypes[static_cast<std::size_t>(i) % _hippoTypes.size()],
                    _hippoColors[static_cast<std::size_t>(i) % _hippoColors.size()]);
        hippo->GetTransform().SetLocalScale({1, 1, 1});
        Items.emplace_back(hippo);
    }
}

void SandpitPage::CheckCorrectPosition() {
    auto* hippo = dynamic_cast<Hippo*>(ActiveItem.Get());
    if (!hippo) return;
    // Kept for ShowNewItem, which reads the start position that this hippo leaves free.
    _currentItem = hippo;
    const auto found = std::find_if(_sandboxes.begin(), _sandboxes.end(),
                                    [hippo](const engine::Ref<Sandbox>& s) { return s && s->Check(*hippo); });
    if (found == _sandboxes.end()) {
        engine::Ref<Hippo> ref(hippo);
        // The depth is reset only when the way back is over. The Ref covers a hippo destroyed
        // before that.
        hippo->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    Sandbox& sandbox = **found;
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    // The order matters: Check has read the position in the items' frame, and SnapHippo below
    // expects a hippo that is already under the sandbox, because its place is local to it.
    hippo->GetTransform().SetParent(&sandbox.GetTransform(), true);
    const std::vector<Vector2>& places = GetPositionsByShape(sandbox.Shape);
    std::optional<Vector2> place = sandbox.FreePlace(places);
    if (!place) {
        // Each sandbox takes as many hippos as the layout gives it places; should that fall
        // short, the hippo shares the last place rather than staying outside.
        GetScene().GetLog().Error("Sandbox has no free place left; the hippo shares the last one", GetName());
        place = places.empty() ? Vector2{} : places.back();
    }
    sandbox.SnapHippo(*place, *hippo);
    // Counted when the snap starts, not when the hippo lands, so the level can finish while the
    // last one is still on its way.
    ++_takenPlaces;
    ShowNewItem();
    if (_takenPlaces >= _itemsCount) {
        StartRoutine(Cheer());
        GoBack(FinishDelay);
    }
}

void SandpitPage::ShowNewItem() {
    // Finds the first hippo, in shuffled order, that is neither on show nor seated. When none is
    // left the start place stays empty.
    const auto next = std::find_if(Items.begin(), Items.end(),
                                   [](const engine::Ref<ItemBase>& i) { return i && !i->GetShow() && !i->IsSnap; });
    if (next == Items.end() || !_currentItem) return;
    ItemBase& item = **next;
    item.SetStartPosition(_currentItem->GetStartPosition());
    // Shrunk to nothing before it is shown, so that it does not appear at full size ahead of the
    // zoom.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, 5, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
}

engine::Routine SandpitPage::Cheer() {
    co_await engine::WaitSeconds(CheerDelaySeconds);
    for (const engine::Ref<ItemBase>& item : Items)
        if (auto* hippo = dynamic_cast<Hippo*>(item.Get())) hippo->PlayMood(Hippo::CheerAnimationName, false);
}

bool SandpitPage::IsDropPlace(Vector2 point) const {
    // The shape plays no part here, unlike in Check: a point over a sandbox with another sign
    // counts as well.
    return std::any_of(_sandboxes.begin(), _sandboxes.end(),
                       [point](const engine::Ref<Sandbox>& s) { return s && s->Contains(point); });
}

void SandpitPage::ShowHint() {
    if (!HintController || !ItemsContainer) return;
    // The ghost of an earlier hint goes before a new one is made; otherwise a copy still being
    // carried or fading would stay beside it.
    if (HintController->HandHintObj) GetScene().Destroy(HintController->HandHintObj->GetSceneObject());
    HintController->HandHintObj.Reset();
    Hippo* hippo = nullptr;
    for (const engine::Ref<ItemBase>& item : Items) {
        auto* candidate = dynamic_cast<Hippo*>(item.Get());
        // Only a hippo that is on show and not seated can be demonstrated; the first in the list
        // is taken.
        if (candidate && !candidate->IsSnap && candidate->GetShow()) {
            hippo = candidate;
            break;
        }
    }
    if (!hippo) return;
    const auto target = std::find_if(_sandboxes.begin(), _sandboxes.end(), [hippo](const engine::Ref<Sandbox>& s) {
        return s && s->Shape == hippo->Shape;
    });
    const engine::Prefab* prefab = hippo->GetSceneObject().GetPrefab();
    if (target == _sandboxes.end() || !prefab) return;

    // A see-through, frozen copy of the hippo with its sign, carried by the hand to its sandbox.
    engine::Transform* parent = ItemsContainer->GetParent();
    // The ghost is not added to Items, so the search above, the cheering and the count of seated
    // hippos pass over it.
    Hippo* ghost = prefab->Instantiate(GetScene(), parent ? parent : ItemsContainer.Get()).GetComponent<Hippo>();
    if (!ghost) return;
    ghost->GetSceneObject().SetActive(true);
    // Starts from the hippo's waiting place, not from where it is at the moment, so the hand sets
    // out from the right spot even if the hippo is being moved.
    const Vector2 start = hippo->GetStartPosition();
    ghost->GetTransform().SetLocalPosition({start.x, start.y, 0});
    ghost->GetTransform().SetLocalScale({1, 1, 1});
    ghost->Shape = hippo->Shape;
    ghost->ShowSign(hippo->Shape);
    if (ghost->Skeleton && hippo->Skeleton) {
        // Takes over the running loop and its time, so that with a time scale of 0 the ghost
        // stands frozen in the hippo's present pose. With nothing on track 0 it falls back on the
        // hippo's own look.
        const std::shared_ptr<engine::TrackEntry> current = hippo->Skeleton->GetCurrent(0);
        const std::string animation = current ? current->GetAnimationName() : hippo->GetAnimationName();
        if (const auto entry = ghost->Skeleton->SetAnimation(0, animation, true); entry && current)
            entry->SetTrackTime(current->GetAnimationTime());
        ghost->Skeleton->TimeScale = 0;
        ghost->Skeleton->SetAlpha(GhostAlpha);
        ghost->Skeleton->SetSortingOrder(GhostOrder);
    }
    // Comes after the ghost's order is set, because the sign's order is worked out from it.
    ghost->KeepSignOnTop();
    if (ghost->ShapeView) ghost->ShapeView->SetColor({1, 1, 1, GhostAlpha});
    HintController->HandHintObj = ghost;
    orvanta::DragHandHint* hand = HintController->DragHandHint.Get();
    if (!hand) return;
    hand->SetUnpressed([this] {
        // The ghost is looked up again through the controller, as a later hint may have replaced
        // or removed the one made above.
        auto* faded = dynamic_cast<Hippo*>(HintController ? HintController->HandHintObj.Get() : nullptr);
        if (!faded) return;
        // The copy stays where the hand let go and fades, then goes.
        auto& storyboard = faded->GetSceneObject().AddComponent<orvanta::Storyboard>();
        auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
        // Begins at the opacity the ghost already has, so the fade starts without a jump.
        fade.From = GhostAlpha;
        fade.To = 0;
        fade.Duration = engine::Milliseconds(GhostFadeMilliseconds);
        engine::Ref<engine::SkeletonAnimation> skeleton = faded->Skeleton;
        engine::Ref<engine::SpriteRenderer> sign = faded->ShapeView;
        // The subscription lives in a member because the ticks come after this callback has
        // returned. The captured Refs are tested on each tick, since a new hint may destroy the
        // ghost in the middle of the fade.
        _ghostFade = fade.Tick.Subscribe([skeleton, sign](const orvanta::SimpleAnimationBase::Value& v) {
            const float alpha = std::get<float>(v);
            if (skeleton) skeleton->SetAlpha(alpha);
            if (sign) sign->SetColor({1, 1, 1, alpha});
        });
        engine::Ref<Hippo> ref(faded);
        _ghostFaded = storyboard.Completed.Subscribe([this, ref](orvanta::Storyboard*, const engine::EventArgs&) {
            if (ref) GetScene().Destroy(ref->GetSceneObject());
        });
        // Started last, when both handlers are in place, so that neither a tick nor the completion
        // is missed.
        storyboard.Begin();
    });
    hand->Init(start, (*target)->Position, HintMoveSeconds, &ghost->GetTransform(), true);
    hand->Play();
}

void SandpitPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    // The sandboxes go with the hippos sitting in them.
    if (SandboxesContainer)
        orvanta::SceneObjectExtendedMethods::RemoveAllChild(SandboxesContainer->GetSceneObject());
    _sandboxes.clear();
    _possibleShapes.clear();
    // StartGame takes one entry per group, so some are left: difficulty 1 lists six and uses two.
    // The other four would otherwise stand at the front of the next level's list and bring in
    // shapes that may have no sandbox there.
    _currentLevelShapes.clear();
    _currentItem.Reset();
    _takenPlaces = 0;
}

} // namespace game
