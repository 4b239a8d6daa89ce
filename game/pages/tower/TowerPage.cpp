/*
 * Runs a level in which figures are dragged into the holes of a tower. OnNavigatedTo turns the
 * difficulty into a figure count and a list of hole shapes; StartGame passes that list to the
 * tower, reads back the hole colours and makes figures to match. CheckCorrectPosition then judges
 * the active figure: a miss sends it back, a hit brings in a hidden figure and snaps the active
 * one into its hole. Items holds shown and hidden figures alike, and the level ends when none is
 * left unsnapped.
 */
#include "game/pages/tower/TowerPage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/tower/MouseController.h"
#include "game/pages/tower/Shape.h"
#include "game/pages/tower/Tower.h"
#include "game/pages/tower/TowerShape.h"

#include <algorithm>
#include <string>

namespace game::tower {

using engine::Vector2;

void TowerPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // The difficulty is also the tower number and selects the start positions, so it is brought
    // into range before use: 0 plays as 1, and 5 as 3.
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Tower has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    engine::Random& random = GetScene().GetRandom();
    if (DifficultyLevel == 1) {
        _itemsCount = 12;
        // The equal shapes sit in neighbouring holes, which Tower::Init colours differently: {1,
        // 1, 2} becomes 1 yellow, 1 red, 2 yellow. Each pair of shape and colour thus names one
        // hole, which the tower's searches by that pair rely on.
        _levelShapes = random.Range(1, 3) == 1 ? std::vector<int>{1, 1, 2} : std::vector<int>{2, 2, 1};
    } else if (DifficultyLevel == 2) {
        _itemsCount = 15;
        _levelShapes = {1, 2, 3};
        orvanta::ListExtendedMethods::Shuffle(_levelShapes, random);
        // The first hole's kind comes back in the last hole, in the other colour.
        _levelShapes.push_back(_levelShapes[0]);
    } else {
        _itemsCount = 21;
        _levelShapes = {1, 2, 3, 4};
        orvanta::ListExtendedMethods::Shuffle(_levelShapes, random);
        // The second hole's kind comes back in the last hole, in the other colour.
        _levelShapes.push_back(_levelShapes[1]);
    }
}

void TowerPage::OnNavigatedToCompleted() {
    SortingPageBase::OnNavigatedToCompleted();
    if (MouseController) MouseController->Init();
}

const std::vector<Vector2>& TowerPage::GetShapesStartPositions() const {
    return DifficultyLevel == 1 ? EasyShapesPositions : HardShapesPositions;
}

void TowerPage::StartGame() {
    if (!Tower) {
        GetScene().GetLog().Error("Tower page has no tower", GetName());
        return;
    }
    Tower->Init(DifficultyLevel, _levelShapes);
    // Must follow Init, which gives the holes their colours.
    _shapesColors = Tower->GetTowerShapesColors();
    CreateShapes();
    // CreateShapes leaves the figures it has placed nearest the front. Mixing again makes the
    // first match found by ShowShapeHint and ShowNewItem a random one.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    if (HintController) {
        HintController->ShowHint = [this] { ShowShapeHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void TowerPage::CreateShapes() {
    if (!ShapeTemplate || !ItemsContainer) {
        GetScene().GetLog().Error("Tower page has no shape template or items container", GetName());
        return;
    }
    // The shorter list sets the limit, so both lookups below stay in range; zero would also break
    // the remainder.
    const std::size_t holes = std::min(_levelShapes.size(), _shapesColors.size());
    if (holes == 0) return;
    for (int i = 0; i < _itemsCount; ++i) {
        Shape* shape = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Shape>(
            GetScene(), &ItemsContainer->GetSceneObject(), *ShapeTemplate, false);
        if (!shape) continue;
        // Deals the figures out over the holes in turn: 12 over 3 holes is 4 each, 15 over 4 is 4,
        // 4, 4, 3, and 21 over 5 is 5, 4, 4, 4, 4.
        const std::size_t hole = static_cast<std::size_t>(i) % holes;
        shape->Init(static_cast<ShapeType>(_levelShapes[hole]),
                    static_cast<ShapeColor>(_shapesColors[hole]));
        Items.emplace_back(shape);
    }
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    // Showing a figure takes it out of the next search, so each position gets a different one.
    // Figures beyond the number of positions stay hidden until ShowNewItem needs them.
    for (const Vector2& p : GetShapesStartPositions()) {
        const auto free = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
            return i && !i->IsSnap && !i->GetShow();
        });
        if (free == Items.end()) break;
        (*free)->SetStartPosition(p);
        (*free)->SetShow(true);
    }
}

void TowerPage::ShowShapeHint() {
    if (!HintController || !ItemsContainer || !Tower) return;
    const auto item = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    // Nothing shown is waiting for a hole, so there is no move to hint at.
    if (item == Items.end()) return;
    const auto* shape = dynamic_cast<const Shape*>(item->Get());
    if (!shape) return;
    const Vector2 target = Tower->GetTargetPosition(static_cast<int>(shape->ShapeType),
                                                    static_cast<int>(shape->ShapeColor));
    HintController->Init(item->Get(), *ItemsContainer, target, true);
}

void TowerPage::ShowNewItem() {
    const auto hidden = std::find_if(Items.begin(), Items.end(),
                                     [](const engine::Ref<ItemBase>& i) { return i && !i->GetShow(); });
    // Once the hidden figures have run out, the place of a snapped figure simply stays empty.
    if (hidden == Items.end() || !_currentItem) return;
    ItemBase& item = **hidden;
    item.SetStartPosition(_currentItem->GetStartPosition());
    // Scaled to nothing before it is shown, so the figure grows into view instead of flashing up
    // at full size.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, 5, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
}

void TowerPage::CheckCorrectPosition() {
    // The cast gives null when there is no active item or it is not a Shape; the check below then
    // ends the method.
    _currentItem = dynamic_cast<Shape*>(ActiveItem.Get());
    Shape* shape = _currentItem.Get();
    if (!shape || !Tower) return;
    if (!Tower->Check(*shape)) {
        engine::Ref<Shape> ref(shape);
        // The callback may run after this method has returned, so it tests a Ref instead of using
        // the raw pointer.
        shape->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    // Relies on _currentItem, set above, for the start position that the new figure takes over.
    ShowNewItem();
    const TowerShape* hole = Tower->TargetShape.Get();
    const Vector2 target = hole ? hole->GetCenterPosition() : shape->TargetPosition;
    engine::Ref<Shape> ref(shape);
    shape->SnapOnTargetPosition(target, IntoHoleSeconds, ItemBase::DefaultDepth, false, true, [this, ref] {
        // Sound and hint interval come before the test of ref, so they happen even if the figure
        // is gone by then.
        if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
        if (HintController) HintController->ChangeHintInterval();
        if (!ref) return;
        const engine::Vector3 scale = ref->GetTransform().GetLocalScale();
        ref->Zoom(scale, {0, 0, 0}, ShrinkSeconds, nullptr);
    });
    // Hidden figures count too, so difficulty 1 ends after all 12, not after those first shown. An
    // empty ref counts as done and cannot hold up the end.
    const bool allIn = std::all_of(Items.begin(), Items.end(),
                                   [](const engine::Ref<ItemBase>& i) { return !i || i->IsSnap; });
    if (allIn) GoBack(FinishDelay);
}

} // namespace game::tower
