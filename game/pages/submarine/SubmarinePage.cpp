/*
 * Runs one round of the shape sorter: deals the shapes, judges each drop, brings out hidden shapes
 * and starts the dive at the end. OnNavigatedTo settles the difficulty, from which StartGame picks
 * the hole set, templates and positions. CreateShapes puts the whole round into Items but shows
 * only as many as there are positions; each correct drop in CheckCorrectPosition then brings out
 * another through ShowNewItem. The items' IsSnap flag is the shared record of progress, read by
 * the hint, the refill and the end test.
 */
#include "game/pages/submarine/SubmarinePage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/media/SoundName.h"
#include "game/pages/submarine/Shape.h"
#include "game/pages/submarine/Submarine.h"
#include "game/pages/submarine/SubmarineShape.h"

#include <algorithm>
#include <string>

namespace game::submarine {

using engine::Vector2;

void SubmarinePage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // The check comes after the base call, so it covers whatever difficulty that leaves: 0 becomes
    // 1 and 5 becomes 3. StartGame relies on this when it passes DifficultyLevel - 1 as a hole set
    // index.
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Submarine has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
}

const std::vector<std::shared_ptr<const engine::Prefab>>& SubmarinePage::GetLevelShapes() const {
    if (DifficultyLevel == 1) return EasyLevelShapes;
    if (DifficultyLevel == 2) return MediumLevelShapes;
    return HardLevelShapes;
}

const std::vector<Vector2>& SubmarinePage::GetLevelStartPosition() const {
    // Difficulty 2 shares the easy places, so it shows fewer shapes at once than its total of 16.
    return DifficultyLevel == 3 ? HardShapesPositions : EasyShapesPositions;
}

void SubmarinePage::StartGame() {
    if (!Submarine) {
        GetScene().GetLog().Error("Submarine page has no submarine", GetName());
        return;
    }
    Submarine->Init(DifficultyLevel - 1);
    CreateShapes();
    if (HintController) {
        // The callback is set before the timer starts, so the first hint already has something to
        // call.
        HintController->ShowHint = [this] { ShowShapeHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void SubmarinePage::CreateShapes() {
    const auto& templates = GetLevelShapes();
    if (templates.empty() || !ItemsContainer) {
        GetScene().GetLog().Error("Submarine page has no shape templates or items container", GetName());
        return;
    }
    // Templates are dealt in a cycle. With the built-in layout, 16 shapes from 8 templates give
    // two of each kind, and 16 from 12 repeat the first four. A null template still uses up its
    // turn, so the round is then one shape shorter.
    std::size_t t = 0;
    for (int i = 0; i < GetShapesCount(); ++i) {
        if (const auto& prefab = templates[t]) {
            Shape* shape = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Shape>(
                GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
            if (shape) {
                shape->Init();
                Items.emplace_back(shape);
            }
        }
        t = (t + 1) % templates.size();
    }
    // The first shapes out are the first made, so every level opens with one of each kind.
    const auto& positions = GetLevelStartPosition();
    // The shorter list sets the limit: with 6 places and 16 shapes, 10 stay hidden until places
    // come free.
    for (std::size_t i = 0; i < positions.size() && i < Items.size(); ++i) {
        Items[i]->SetStartPosition(positions[i]);
        Items[i]->SetShow(true);
    }
}

void SubmarinePage::ShowShapeHint() {
    if (!HintController || !ItemsContainer || !Submarine) return;
    // Picks the first shape in Items that is showing and not yet placed. ShowNewItem shuffles
    // Items, so the hinted shape can change from one hint to the next.
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (item == Items.end()) return;
    const auto* shape = dynamic_cast<const Shape*>(item->Get());
    if (!shape) return;
    const Vector2 target = Submarine->GetTargetPositionByShape(static_cast<int>(shape->ShapeType));
    HintController->Init(item->Get(), *ItemsContainer, target, true);
}

void SubmarinePage::ShowNewItem(Vector2 prevItemPosition) {
    // New shapes come in random order.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    const auto hidden = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && !i->GetShow();
    });
    // Once no hidden shapes are left, the freed place stays empty. With 16 shapes and 6 places
    // that begins at the eleventh correct drop.
    if (hidden == Items.end()) return;
    ItemBase& item = **hidden;
    item.SetStartPosition(prevItemPosition);
    // The scale goes to zero before the shape is shown, so it grows from nothing and does not
    // flash up at full size.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, 5, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
}

void SubmarinePage::CheckCorrectPosition() {
    Shape* shape = dynamic_cast<Shape*>(ActiveItem.Get());
    if (!shape || !Submarine) return;
    engine::Ref<Shape> ref(shape);
    if (!Submarine->Check(*shape)) {
        shape->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    // The shape just dropped is still showing, so the search for a hidden one passes over it even
    // though it is not snapped yet.
    ShowNewItem(shape->GetStartPosition());
    const SubmarineShape* hole = Submarine->TargetShape.Get();
    const Vector2 target = hole ? hole->GetCenterPosition() : shape->TargetPosition;
    // The sound, the hint change and the shrinking wait until the shape has slid into the hole.
    // The callback holds a Ref, so only the shrinking is skipped if the shape is gone by then.
    shape->SnapOnTargetPosition(target, IntoHoleSeconds, ItemBase::DefaultDepth, false, true, [this, ref] {
        if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
        if (HintController) HintController->ChangeHintInterval();
        if (!ref) return;
        const engine::Vector3 scale = ref->GetTransform().GetLocalScale();
        ref->Zoom(scale, {0, 0, 0}, ShrinkSeconds, nullptr);
    });
    // The test runs right after the snap starts, not in its callback, so it relies on IsSnap being
    // set at once. Empty references count as placed, so a destroyed shape can't keep the level
    // from ending.
    const bool allIn = std::all_of(Items.begin(), Items.end(),
                                   [](const engine::Ref<ItemBase>& i) { return !i || i->IsSnap; });
    if (!allIn) return;
    // The dive starts after 2 seconds and takes 3, so GoBack is called about 5 seconds after the
    // last drop, with its own delay on top. The sound starts together with the screw.
    Submarine->MoveDown(game::submarine::Submarine::ScrewSpinUpSeconds, [this] { GoBack(FinishDelay); });
    if (MediaPlayer) MediaPlayer->PlaySound(SoundName::SubmarineMove, false, false);
}

} // namespace game::submarine
