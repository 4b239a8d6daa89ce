#pragma once

#include "engine/core/Ref.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app::automation {

// The smallest sorting mini-game, for automated runs only ("--game test"): three squares, each
// with its own target below it. A right drop snaps, a wrong one glides back; when all three
// are placed the level is done. Its hint drags the first open square to its target.
class AutoplayTestPage final : public game::SortingPageBase {
public:
    // Builds the page (hidden) under the application object, with its reporter, hint and hand.
    // `resources` gives the hand's picture and animator and the correct-answer burst.
    static AutoplayTestPage& Build(engine::SceneObject& applicationObject,
                                   const std::string& resources);

    void StartGame() override;
    void CheckCorrectPosition() override;
    static constexpr const char* TestGameName = "test";
    std::string GetGameName() const override { return TestGameName; }
    std::string GetBackgroundMusicName() const override { return "meadow_ambience"; }

private:
    std::size_t IndexOf(const game::ItemBase* item) const;
    void ShowHint();

    std::vector<engine::Vector2> _starts{{-500, 150}, {0, 150}, {500, 150}};
    std::vector<engine::Vector2> _targets{{-500, -250}, {0, -250}, {500, -250}};
    std::vector<engine::Ref<game::ItemBase>> _open;
};

} // namespace app::automation
