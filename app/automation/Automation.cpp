/*
 * Turns a run request into scene objects: the test page when its name is asked for, a launcher
 * that carries the game name, level and difficulty, and an auto player joined to the loop's input.
 * The parts are independent, so a request with no game and no autoplay adds nothing.
 */
#include "app/automation/Automation.h"

#include "app/FrameLoop.h"
#include "app/automation/AutoplayTestPage.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/application/Application.h"
#include "game/automation/AutoPlayer.h"
#include "game/automation/GameLauncher.h"

namespace app::automation {

void Automation::Attach(FrameLoop& loop, game::Application& application, const Request& request) {
    engine::Scene& scene = loop.GetScene();
    // The test mini-game is never part of the game; it exists only when a run asks for it.
    if (request.game == AutoplayTestPage::TestGameName)
        AutoplayTestPage::Build(application.GetSceneObject(), request.resources);
    if (!request.game.empty()) {
        auto& launcher = scene.CreateObject("Game Launcher").AddComponent<game::GameLauncher>();
        launcher.GameName = request.game;
        launcher.Level = request.level;
        launcher.Difficulty = request.difficulty;
    }
    if (request.autoplay) {
        engine::Ref<game::AutoPlayer> player(
            scene.CreateObject("Auto Player").AddComponent<game::AutoPlayer>());
        // The feed keeps a Ref and tests it on every call, so events pass through untouched once
        // the player is gone.
        loop.SetInputFeed([player](std::vector<engine::InputEvent>& events) {
            if (player) player->Feed(events);
        });
    }
}

} // namespace app::automation
