/*
 * Runs the wardrobe game, in which clothes are dropped on the row of their kind. Arrival copies
 * the templates into a shuffled pool, _allItems, and takes one piece of each kind out of it as a
 * fixed marker. StartGame moves the pieces to be sorted from the pool to _enableItems and shows as
 * many as there are start positions. A correct drop puts the piece on the first free spot, records
 * that spot in _disablePositions and lets a hidden piece take over the vacated start place. The
 * game ends when _enableItems is empty.
 */
#include "game/pages/wardrobe/WardrobePage.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector2;

namespace {

// Spots are compared as stored, so only a copy of the same point counts as the same spot.
constexpr float SameSpotSquared = 1e-10f;

} // namespace

void WardrobePage::OnNavigatedTo(const std::any& arg) {
    SortingPageBase::OnNavigatedTo(arg);
    // The level minus one later indexes the spot lists. Level 0 would find an empty list, and
    // every piece would be sent back.
    if (DifficultyLevel < 1 || DifficultyLevel > 3) {
        const int clamped = std::clamp(DifficultyLevel, 1, 3);
        GetScene().GetLog().Warning("Wardrobe has no difficulty " +
                                        std::to_string(DifficultyLevel) + "; playing difficulty " +
                                        std::to_string(clamped),
                                    GetName());
        DifficultyLevel = clamped;
    }
    // Four kinds times 2, 3 or 4 pieces; this must agree with WardrobeLayout::PiecesPerKind,
    // against which the spots and templates are checked.
    _itemsCount = DifficultyLevel == 1 ? 8 : DifficultyLevel == 2 ? 12 : 16;
    CreateItems();
    _allItems.clear();
    for (const engine::Ref<ItemBase>& item : Items)
        if (auto* piece = dynamic_cast<WardrobeItem*>(item.Get())) _allItems.emplace_back(piece);
    // Later searches take the first match in this list, so this shuffle is what makes the markers
    // and the pieces to sort vary. Items itself keeps its order.
    orvanta::ListExtendedMethods::Shuffle(_allItems, GetScene().GetRandom());
    InitMarkers();
}

// Takes a level counted from 0. An unknown kind or level yields a shared empty list, static so
// that the returned reference stays valid; callers treat it as having no spot.
const std::vector<Vector2>& WardrobePage::GetPositions(WardrobeItem::Name itemName,
                                                       int itemLevel) const {
    static const std::vector<Vector2> none;
    const std::vector<TargetPositions>* lists = nullptr;
    switch (itemName) {
    case WardrobeItem::Name::Cap: lists = &CapsPositions; break;
    case WardrobeItem::Name::Jacket: lists = &JacketsPositions; break;
    case WardrobeItem::Name::Shorts: lists = &ShortsPositions; break;
    case WardrobeItem::Name::Shoes: lists = &ShoesPositions; break;
    }
    if (!lists || itemLevel < 0 || static_cast<std::size_t>(itemLevel) >= lists->size())
        return none;
    return (*lists)[static_cast<std::size_t>(itemLevel)].Positions;
}

void WardrobePage::CreateItems() {
    if (!ItemsContainer) {
        GetScene().GetLog().Error("Wardrobe page has no items container; no clothes", GetName());
        return;
    }
    for (const engine::Ref<WardrobeItem>& templ : ItemsTemplates) {
        const engine::Prefab* prefab = templ ? templ->GetSceneObject().GetPrefab() : nullptr;
        // A template without a prefab is skipped and the rest are still made. A resulting shortage
        // is logged by InitMarkers or InitEnableItems.
        if (!prefab) continue;
        auto* piece = orvanta::SceneObjectExtendedMethods::AddChildByComponent<WardrobeItem>(
            GetScene(), &ItemsContainer->GetSceneObject(), *prefab, false);
        if (!piece) continue;
        piece->Init();
        Items.emplace_back(piece);
    }
}

// Takes the first pool piece of each kind and fixes it in place. With 20 clothes, 16 are left,
// exactly what level 3 needs. This has to run before InitEnableItems, or a marker could be handed
// out for sorting.
void WardrobePage::InitMarkers() {
    _markers.clear();
    for (int kind = 0; kind < WardrobeItem::KindsCount; ++kind) {
        const auto name = static_cast<WardrobeItem::Name>(kind);
        const auto marker = std::find_if(_allItems.begin(), _allItems.end(),
                                         [name](const engine::Ref<WardrobeItem>& piece) {
                                             return piece && piece->ItemName == name;
                                         });
        if (marker == _allItems.end() || static_cast<std::size_t>(kind) >= WardrobeItemsPositions.size()) {
            GetScene().GetLog().Error("Wardrobe page has no marker of kind " + std::to_string(kind),
                                      GetName());
            continue;
        }
        WardrobeItem& piece = **marker;
        const Vector2 place = WardrobeItemsPositions[static_cast<std::size_t>(kind)];
        piece.SnapOnTargetPosition(place, MarkerSeconds, SnapDepth, true, true, nullptr);
        piece.SetShow(true);
        piece.StopIdleAnimation();
        // Done after the idle animation is stopped, so that the view ends up straight and centred,
        // not in whatever pose the animation left it.
        if (piece.View) {
            piece.View->GetTransform().SetLocalPosition({});
            piece.View->GetTransform().SetLocalEulerAngles({});
        }
        // The marker's place is normally also listed among its kind's spots, so it is marked as
        // taken before the first drop.
        _disablePositions.push_back(place);
        _markers.emplace_back(&piece);
        // Comes last because it invalidates the iterator. Only the pool's reference goes; the
        // piece stays in Items and _markers.
        _allItems.erase(marker);
    }
}

void WardrobePage::StartGame() {
    InitEnableItems();
    if (HintController) {
        HintController->ShowHint = [this] { ShowHint(); };
        HintController->RestartHintTimer(engine::Seconds(HintStartSeconds));
    }
}

// Draws an equal share of each kind from the pool. At level 1 the share is 8 / 4 = 2, so if the
// pool starts with three caps, the third is passed over and stays there unused.
void WardrobePage::InitEnableItems() {
    _enableItems.clear();
    const int perKind = _itemsCount / WardrobeItem::KindsCount;
    for (int n = 0; n < _itemsCount; ++n) {
        const auto next = std::find_if(
            _allItems.begin(), _allItems.end(), [&](const engine::Ref<WardrobeItem>& piece) {
                if (!piece || piece->GetShow()) return false;
                const auto sameKind = std::count_if(
                    _enableItems.begin(), _enableItems.end(),
                    [&](const engine::Ref<WardrobeItem>& e) { return e->ItemName == piece->ItemName; });
                return sameKind < perKind;
            });
        if (next == _allItems.end()) break;
        // Copied before the erase, which makes the iterator unusable. Only non-null pieces get
        // this far, so the count above can read ItemName without a check.
        _enableItems.push_back(*next);
        _allItems.erase(next);
    }
    if (static_cast<int>(_enableItems.size()) < _itemsCount)
        GetScene().GetLog().Error("Wardrobe page has only " + std::to_string(_enableItems.size()) +
                                      " clothes to sort, not " + std::to_string(_itemsCount),
                                  GetName());
    // With eight start positions, level 1 shows all its pieces, while level 2 holds back four and
    // level 3 eight for ShowNewItem.
    for (std::size_t i = 0; i < StartItemsPositions.size() && i < _enableItems.size(); ++i) {
        WardrobeItem& piece = *_enableItems[i];
        piece.SetStartPosition(StartItemsPositions[i]);
        piece.SetShow(true);
    }
}

bool WardrobePage::IsTaken(Vector2 position) const {
    return std::any_of(_disablePositions.begin(), _disablePositions.end(), [position](Vector2 p) {
        const Vector2 d = p - position;
        return d.x * d.x + d.y * d.y < SameSpotSquared;
    });
}

void WardrobePage::CheckCorrectPosition() {
    auto* piece = dynamic_cast<WardrobeItem*>(ActiveItem.Get());
    if (!piece) return;
    // Remembered for ShowNewItem, which reuses this piece's start position.
    _currentItem = piece;
    const std::vector<Vector2>& spots = GetPositions(piece->ItemName, DifficultyLevel - 1);
    const engine::Vector3 p = piece->GetTransform().GetLocalPosition();
    // Near any spot of its kind, free or taken, is enough; the piece takes the first free one.
    const auto free = std::find_if(spots.begin(), spots.end(),
                                   [this](Vector2 spot) { return !IsTaken(spot); });
    // With level 1 spots at x -900, -400 and 100 and the marker on the first, a cap dropped near
    // 100 still goes to -400, and the next one fills 100. An empty list fails here too.
    if (!piece->IsNearlyToTargetPosition({p.x, p.y}, spots) || free == spots.end()) {
        // The way back may outlast the piece, so the callback tests a Ref before restoring the
        // depth.
        engine::Ref<WardrobeItem> ref(piece);
        piece->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
        return;
    }
    if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
    if (HintController) HintController->ChangeHintInterval();
    const Vector2 spot = *free;
    piece->SnapOnTargetPosition(spot, SnapSeconds, SnapDepth, true, true, nullptr);
    // Recorded at once, not when the snap movement ends, so a piece dropped in the meantime gets
    // the next spot.
    _disablePositions.push_back(spot);
    std::erase_if(_enableItems,
                  [piece](const engine::Ref<WardrobeItem>& e) { return e.Get() == piece; });
    // Counts pieces left to sort, not free spots, because a layout may list more spots than there
    // are pieces. Markers and unused clothes are not in this list.
    if (_enableItems.empty())
        GoBack(FinishDelay);
    else
        ShowNewItem();
}

void WardrobePage::ShowNewItem() {
    const auto hidden = std::find_if(_enableItems.begin(), _enableItems.end(),
                                     [](const engine::Ref<WardrobeItem>& e) { return e && !e->GetShow(); });
    // Normal towards the end of a level, when the remaining pieces are all on show already; the
    // vacated place then stays empty.
    if (hidden == _enableItems.end() || !_currentItem) return;
    WardrobeItem& piece = **hidden;
    piece.SetStartPosition(_currentItem->GetStartPosition());
    // Shrunk before it is shown, so it does not flash at full size ahead of the zoom.
    piece.GetTransform().SetLocalScale({0, 0, 0});
    piece.Zoom(0, 1, true, PopUpAmplitude, orvanta::EasingMode::EaseOut);
    piece.SetShow(true);
}

void WardrobePage::ShowHint() {
    if (!HintController || !ItemsContainer) return;
    // Markers and sorted pieces are skipped as snapped, and held-back ones as hidden, leaving a
    // piece the player can move now.
    const auto open = std::find_if(Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) {
        return i && !i->IsSnap && i->GetShow();
    });
    if (open == Items.end()) return;
    const auto* piece = dynamic_cast<const WardrobeItem*>(open->Get());
    if (!piece) return;
    const std::vector<Vector2>& spots = GetPositions(piece->ItemName, DifficultyLevel - 1);
    if (spots.empty()) return;
    // The last spot is a valid goal even when taken, since a drop near any spot of the kind is
    // accepted.
    HintController->Init(open->Get(), *ItemsContainer, spots.back(), true);
}

void WardrobePage::OnNavigatedFrom() {
    SortingPageBase::OnNavigatedFrom();
    // OnNavigatedTo does not empty this list, so without this step a later visit would start with
    // the old spots still taken.
    _disablePositions.clear();
    _allItems.clear();
    _enableItems.clear();
    _markers.clear();
    _currentItem.Reset();
}

} // namespace game
