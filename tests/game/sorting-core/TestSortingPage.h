/*
 * A small concrete sorting page that lets tests run the shared page and item code with known
 * positions. StartGame builds the items and arms the hint, the base class calls
 * CheckCorrectPosition to judge a drop, and the page leaves once the last item is placed. Starts,
 * Targets and Items share one index, which ties an item to its own target. The public counters and
 * the Drops list record what happened so that tests can read it afterwards.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/sorting-core/ItemBase.h"
#include "game/sorting-core/SortingPageBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sortingtest {

// The smallest mini-game: two 100 x 100 items, each with its own target; a right drop snaps,
// a wrong one glides back; the level ends when both are placed.
class TestSortingPage final : public game::SortingPageBase {
public:
    // Paired by index with Targets: item 0 goes from (-300, 0) to (-300, -300). StartGame loops
    // over Starts, so Targets needs at least as many entries.
    std::vector<engine::Vector2> Starts{{-300, 0}, {300, 0}};
    std::vector<engine::Vector2> Targets{{-300, -300}, {300, -300}};
    int Games = 0;
    std::vector<std::string> Drops; // "right i" or "wrong i", in order

    void StartGame() override {
        ++Games;
        _open.clear();
        for (std::size_t i = 0; i < Starts.size(); ++i) {
            engine::SceneObject& object =
                GetScene().CreateObject("Item" + std::to_string(i), ItemsContainer.Get());
            auto& item = object.AddComponent<game::ItemBase>();
            auto& view = GetScene()
                             .CreateObject("View", &object.GetTransform())
                             .AddComponent<engine::UISprite>();
            view.SetDimensions(100, 100);
            item.View = view;
            item.Init();
            item.SetShow(true);
            item.SetStartPosition(Starts[i]);
            // Items keeps creation order, which is what lets IndexOf turn an item into its
            // target's index. _open holds the same items but shrinks as they are placed, so its
            // positions can't be used for that.
            Items.emplace_back(item);
            _open.emplace_back(item);
        }
        if (HintController) {
            HintController->ShowHint = [this] {
                ++Hints;
                ShowStandardHint();
            };
            // The callback is set before the timer is restarted, so it is in place when the three
            // seconds run out.
            HintController->RestartHintTimer(engine::Seconds(3));
        }
    }
    int Hints = 0;
    bool HintLies = false; // the hint shows the other item's target

    // The first open item, dragged to its own target (or, when the hint lies, to the other's).
    void ShowStandardHint() {
        if (_open.empty() || !ItemsContainer) return;
        game::ItemBase* item = _open.front().Get();
        const std::size_t index = IndexOf(item);
        // With two targets a lying hint swaps them: index 0 gives (0 + 1) % 2 = 1, and index 1
        // gives (1 + 1) % 2 = 0.
        const std::size_t target = HintLies ? (index + 1) % Targets.size() : index;
        HintController->Init(item, *ItemsContainer, Targets[target], true);
    }

    void CheckCorrectPosition() override {
        game::ItemBase* item = GetActiveItem();
        const std::size_t index = IndexOf(item);
        const engine::Vector3 p = item->GetTransform().GetLocalPosition();
        // Just the item's own target is offered, so a drop on the other item's target counts as
        // wrong.
        if (item->IsNearlyToTargetPosition({p.x, p.y}, {Targets[index]})) {
            Drops.push_back("right " + std::to_string(index));
            if (MediaPlayer) MediaPlayer->PlaySound("right_answer", false, false);
            if (HintController) HintController->ChangeHintInterval();
            item->SnapOnTargetPosition(item->TargetPosition, 0.3f, game::ItemBase::DefaultDepth,
                                       true, true, nullptr);
            // The item must leave _open before the emptiness check below, or the last correct drop
            // would not end the level. It also stops the hint from offering a placed item.
            std::erase_if(_open,
                          [item](const engine::Ref<game::ItemBase>& r) { return r.Get() == item; });
            if (_open.empty()) GoBack(2);
            return;
        }
        Drops.push_back("wrong " + std::to_string(index));
        // The glide ends later, when the item may already be gone, so the callback holds a Ref and
        // tests it instead of keeping the raw pointer.
        engine::Ref<game::ItemBase> ref(item);
        item->MoveBack([ref] {
            if (ref) ref->SetDefaultDepth();
        });
    }
    // Taps near a target try the item there; anywhere else puts it back.
    bool IsDropPlace(engine::Vector2 point) const override {
        // The comparisons are strict. (-10, -300) is 290 from the left target and counts, but (0,
        // -300) is exactly 300 from both and doesn't. The start places are 300 above their
        // targets, so they are outside too.
        return std::any_of(Targets.begin(), Targets.end(), [point](engine::Vector2 t) {
            return std::abs(point.x - t.x) < 300 && std::abs(point.y - t.y) < 200;
        });
    }
    std::string GetGameName() const override { return "test"; }
    std::string GetBackgroundMusicName() const override { return "test_music"; }

    game::ItemBase* Item(std::size_t i) const {
        return i < Items.size() ? Items[i].Get() : nullptr;
    }

private:
    std::size_t IndexOf(const game::ItemBase* item) const {
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (Items[i].Get() == item) return i;
        return 0;
    }
    std::vector<engine::Ref<game::ItemBase>> _open;
};

} // namespace sortingtest
