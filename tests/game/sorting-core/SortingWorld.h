/*
 * Sets up the application that the sorting tests share: a game world given a fixed list of sound
 * names, with a bare start page under the application object. A test derives from SortingWorld or
 * holds one, creates its page under `root`, and then loads the scene itself.
 */
#pragma once

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Scene.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

namespace sortingtest {

// Adds nothing to PageBase: the tests need it only as the place a finished or abandoned game
// returns to.
class StartPage final : public orvanta::PageBase {};

// A headless game application over short synthetic sounds, for the sorting-core tests.
struct SortingWorld : gametest::GameWorld {
    engine::Ref<engine::SceneObject> root;

    SortingWorld()
        : GameWorld({"item_back", "item_pick", "right_answer", "level_done", "menu_music",
                     "meadow_ambience", "test_music"}) {
        engine::SceneObject& appObject = app->GetSceneObject();
        root = appObject;
        app->StartPage = &world.Scene()
                              .CreateObject("Start", &appObject.GetTransform())
                              .AddComponent<StartPage>();
    }
};

} // namespace sortingtest
