/*
 * Runs a round of sorting Vikings onto ships. OnNavigatedTo sets the level's counts and colours,
 * StartGame makes the ships and Vikings and shows the first of them, and CheckCorrectPosition
 * judges each drop, bringing out a hidden Viking through ShowNewItem when one boards. CreateShips
 * and CreateVikings both walk _colors from its start alongside the same list of sizes, so _colors
 * must be shuffled before the two and left alone between them; otherwise Vikings would come
 * without a matching ship. OnNavigatedFrom empties the ship list for the next visit.
 */
#include "game/pages/fiord/FiordPage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/controllers/SkeletonHintCopy.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/fiord/Ship.h"
#include "game/pages/fiord/Viking.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector2;

void FiordPage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // Level 0 plays as 1 and level 7 as 3. The clamped value is stored back because the ships'
    // positions and sizes are chosen from DifficultyLevel later.
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Fiord has no difficulty " + std::to_string(DifficultyLevel) +
                                        "; playing difficulty " + std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    switch (DifficultyLevel) {
    case 1:
        _itemsCount = 12;
        _shipsCount = 4;
        _colors = {static_cast<int>(Color::Blue), static_cast<int>(Color::Red)};
        break;
    case 2:
        _itemsCount = 16;
        _shipsCount = 4;
        _colors = {3, 2, 1};
        break;
    default:
        _itemsCount = 20;
        _shipsCount = 5;
        _colors = {3, 2, 1};
        break;
    }
}

const std::vector<Vector2>& FiordPage::GetLevelShipsPositions() const {
    return DifficultyLevel == 3 ? HardShipsPositions : EasyShipsPositions;
}

// The order matters, since colours are dealt along this list and start over when they run out.
// With colours a, b, c the hardest level gives big a, small b, big c, small a, big b: no pair
// twice, so a Viking fits just one ship. The two-colour level gives big a, big b, small a, small
// b.
std::vector<FiordPage::Size> FiordPage::GetLevelShipsSizes() const {
    if (DifficultyLevel == 3) return {Size::Big, Size::Small, Size::Big, Size::Small, Size::Big};
    return {Size::Big, Size::Big, Size::Small, Size::Small};
}

void FiordPage::StartGame() {
    orvanta::ListExtendedMethods::Shuffle(_colors, GetScene().GetRandom());
    CreateShips();
    CreateVikings();
    // Those made before a missing template still play.
    orvanta::ListExtendedMethods::Shuffle(Items, GetScene().GetRandom());
    // Vikings beyond the last start position are not shown here; ShowNewItem brings them out as
    // others board.
    for (std::size_t i = 0; i < VikingsStartPositions.size() && i < Items.size(); ++i) {
        if (!Items[i]) continue;
        Items[i]->SetStartPosition(VikingsStartPositions[i]);
        Items[i]->SetShow(true);
        if (auto* viking = dynamic_cast<Viking*>(Items[i].Get()))
            viking->PlayAnimation(Viking::IdleAnimationName);
    }
    if (HintController) {
        HintController->ShowHint = [this] { ShowHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

void FiordPage::CreateShips() {
    const engine::Prefab* prefab = ShipTemplate ? ShipTemplate->GetSceneObject().GetPrefab() : nullptr;
    if (!prefab || !ShipsContainer || _colors.empty()) {
        GetScene().GetLog().Error("Fiord page has no ship template or ships container; no ships",
                                  GetName());
        return;
    }
    const std::vector<Vector2>& positions = GetLevelShipsPositions();
    const std::vector<Size> sizes = GetLevelShipsSizes();
    for (std::size_t k = 0; k < positions.size() && k < sizes.size(); ++k) {
        Ship* ship = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Ship>(
            GetScene(), &ShipsContainer->GetSceneObject(), *prefab, false);
        if (!ship) continue;
        ship->Init(static_cast<Color>(_colors[k % _colors.size()]), sizes[k]);
        _ships.emplace_back(ship);
    }
    // Colour and size are already fixed on each ship, so this shuffle changes only where the ships
    // lie and not which Vikings they need.
    orvanta::ListExtendedMethods::Shuffle(_ships, GetScene().GetRandom());
    for (std::size_t i = 0; i < _ships.size() && i < positions.size(); ++i)
        _ships[i]->SetPosition(positions[i]);
}

void FiordPage::CreateVikings() {
    // _shipsCount divides below, so zero has to be turned away here.
    if (!ItemsContainer || _colors.empty() || _shipsCount <= 0) return;
    std::size_t c = 0;
    int figure = 1;
    for (const Size size : GetLevelShipsSizes()) {
        const auto color = static_cast<Color>(_colors[c]);
        // Each ship gets an equal share: 12 / 4 = 3, 16 / 4 = 4 or 20 / 5 = 4 Vikings. The figure
        // runs on from ship to ship instead of starting over, so at level 1 the ships get figures
        // 1 2 3, then 4 1 2, 3 4 1 and 2 3 4, and each figure appears three times.
        for (int n = 0; n < _itemsCount / _shipsCount; ++n) {
            const auto templ = std::find_if(
                VikingsTemplates.begin(), VikingsTemplates.end(), [&](const engine::Ref<Viking>& t) {
                    return t && t->VikingSize == size && t->VikingColor == color && t->Type == figure;
                });
            const engine::Prefab* prefab =
                templ != VikingsTemplates.end() ? (*templ)->GetSceneObject().GetPrefab() : nullptr;
            if (!prefab) {
                GetScene().GetLog().Error(
                    "Fiord page has no Viking template of size " + std::to_string(static_cast<int>(size)) +
                        ", colour " + std::to_string(static_cast<int>(color)) + " and figure " +
                        std::to_string(figure) + "; stopped at " + std::to_string(Items.size()) +
                        " Vikings",
                    GetName());
                return;
            }
            Viking* viking = orvanta::SceneObjectExtendedMethods::AddChildByComponent<Viking>(
                GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
            if (!viking) return;
            viking->Init();
            Items.emplace_back(viking);
            figure = figure % 4 + 1;
        }
        c = (c + 1) % _colors.size();
    }
}

Ship* FiordPage::ShipFor(const Viking& viking) const {
    for (const engine::Ref<Ship>& ship : _ships)
        if (ship && ship->ShipColor == viking.VikingColor && ship->ShipSize == viking.VikingSize)
            return ship.Get();
    return nullptr;
}

// Judges the Viking just let go. The first ship whose Check accepts it wins; with none, the Viking
// goes back to its start position and the callback restores its depth.
void FiordPage::CheckCorrectPosition() {
    _currentItem = dynamic_cast<Viking*>(ActiveItem.Get());
    Viking* viking = _currentItem.Get();
    if (!viking) return;
    const auto ship = std::find_if(_ships.begin(), _ships.end(), [viking](const engine::Ref<Ship>& s) {
        return s && s->Check(*viking);
    });
    if (ship == _ships.end()) {
        engine::Ref<Viking> ref(viking);
        viking->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    // Relies on _currentItem, set above, to give the new Viking this one's start position.
    ShowNewItem();
    viking->PlayAnimation(Viking::AboardAnimationName);
    engine::Ref<Viking> ref(viking);
    // The sound and the hint interval come before the test of ref, so they happen even if the
    // Viking has been destroyed by then; only the shrinking needs it.
    viking->SnapOnTargetPosition((*ship)->Position, ToShipSeconds, AboardDepth, false, [this, ref] {
        if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
        if (HintController) HintController->ChangeHintInterval();
        if (!ref) return;
        // Into the ship and gone.
        ref->Zoom(ref->GetTransform().GetLocalScale(), engine::Vector3{0, 0, 0}, ShrinkSeconds, nullptr);
    });
    // Items also holds the Vikings not yet shown, so the page cannot finish while one of them has
    // still to board. Empty entries count as aboard, or they would hold the level open for good.
    const bool allAboard = std::all_of(Items.begin(), Items.end(),
                                       [](const engine::Ref<ItemBase>& i) { return !i || i->IsSnap; });
    if (allAboard) GoBack(FinishDelay);
}

void FiordPage::ShowNewItem() {
    const auto hidden = std::find_if(Items.begin(), Items.end(),
                                     [](const engine::Ref<ItemBase>& i) { return i && !i->GetShow(); });
    // Once no Viking is hidden, the places of those that board stay empty.
    if (hidden == Items.end() || !_currentItem) return;
    ItemBase& item = **hidden;
    item.SetStartPosition(_currentItem->GetStartPosition());
    // Scaled to nothing before it is shown, so that it does not flash at full size ahead of the
    // zoom.
    item.GetTransform().SetLocalScale({0, 0, 0});
    item.Zoom(0, 1, true, PopUpAmplitude, orvanta::EasingMode::EaseOut);
    item.SetShow(true);
    if (auto* viking = dynamic_cast<Viking*>(&item)) viking->PlayAnimation(Viking::IdleAnimationName);
}

// Shows the move with a copy, leaving the real Viking where it is: the first one shown and not yet
// aboard is copied, and the hand drags the copy from its start position to the matching ship.
void FiordPage::ShowHint() {
    if (!HintController || !ItemsContainer) return;
    // The previous copy goes first, before the early returns below, so that it does not linger
    // when no new hint can be made.
    if (HintController->HandHintObj) GetScene().Destroy(HintController->HandHintObj->GetSceneObject());
    HintController->HandHintObj.Reset();
    Viking* viking = nullptr;
    for (const engine::Ref<ItemBase>& ref : Items) {
        auto* candidate = dynamic_cast<Viking*>(ref.Get());
        if (candidate && !candidate->IsSnap && candidate->GetShow()) {
            viking = candidate;
            break;
        }
    }
    if (!viking) return;
    const Ship* ship = ShipFor(*viking);
    engine::Transform* parent = ItemsContainer->GetParent();
    if (!ship) return;
    SkeletonItemBase* copy =
        SkeletonHintCopy::Make(*viking, parent ? *parent : *ItemsContainer, HintCopyOrder);
    if (!copy) return;
    HintController->HandHintObj = copy;
    orvanta::DragHandHint* hand = HintController->DragHandHint.Get();
    if (!hand) {
        GetScene().GetLog().Warning("Fiord page has no drag hand", GetName());
        return;
    }
    // The copy is looked up again when the hand lets go, not captured, because it may have been
    // replaced or destroyed since.
    hand->SetUnpressed([this] {
        auto* held = HintController ? dynamic_cast<SkeletonItemBase*>(HintController->HandHintObj.Get())
                                    : nullptr;
        if (held) SkeletonHintCopy::FadeOut(*held);
    });
    hand->Init(viking->GetStartPosition(), ship->Position, HintMoveSeconds, &copy->GetTransform(), true);
    hand->Play();
}

void FiordPage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    if (ShipsContainer) orvanta::SceneObjectExtendedMethods::RemoveAllChild(ShipsContainer->GetSceneObject());
    // CreateShips appends to this list, so leftovers would be shuffled in with the next visit's
    // ships and take up their positions.
    _ships.clear();
    _currentItem.Reset();
}

} // namespace game
