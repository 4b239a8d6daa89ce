#pragma once

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Scene.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

namespace sortingtest {

class StartPage final : public orvanta::PageBase {};

// A headless game application over short synthetic sounds, for the sorting-core tests.
struct SortingWorld {
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    test::TempAssets assets{world.Log()};
    game::Application* app = nullptr;
    engine::Ref<engine::SceneObject> root;

    SortingWorld() {
        orvanta::EntryPointBase::ResetRegistry();
        for (const char* name : {"item_back", "item_pick", "right_answer", "level_done",
                                 "menu_music", "meadow_ambience", "test_music"})
            assets.Write(std::string("Sounds/") + name + ".wav", test::TempAssets::Wav(0.2));
        world.Audio();
        engine::SceneObject& appObject = world.Scene().CreateObject("Application");
        root = appObject;
        app = &appObject.AddComponent<game::Application>(world.Store());
        app->Assets = assets.Shared();
        app->StartPage = &world.Scene()
                              .CreateObject("Start", &appObject.GetTransform())
                              .AddComponent<StartPage>();
    }
    ~SortingWorld() { orvanta::EntryPointBase::ResetRegistry(); }

    std::size_t Started(const char* clip) {
        return world.Audio().Find(engine::AudioRecord::Kind::Started, clip).size();
    }
};

} // namespace sortingtest
