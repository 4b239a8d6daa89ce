/*
 * Fills a scene with the demo: an audio system, one root object holding the click sound, pointer
 * markers, quit key and drawer, and a child object for each row of the box table. After Build the
 * components run by themselves from the scene's updates and draw phase.
 */
#include "app/demo/DemoScene.h"

#include "app/demo/BouncingBox.h"
#include "app/demo/ClickSound.h"
#include "app/demo/DemoDrawer.h"
#include "app/demo/PointerMarkers.h"
#include "app/demo/QuitOnEscape.h"
#include "engine/assets/AssetFileSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace app::demo {

namespace {
// Starting values for one box: world pixels from the centre, and pixels per second.
struct BoxSetup {
    engine::Vector2 position;
    engine::Vector2 size;
    engine::Vector2 velocity;
    engine::Color color;
};

constexpr BoxSetup Boxes[] = {
    {{-300, 120}, {120, 120}, {260, 180}, {0.95f, 0.35f, 0.30f, 1}},
    {{200, -150}, {90, 90}, {-210, 240}, {0.98f, 0.80f, 0.20f, 1}},
    {{0, 0}, {150, 100}, {160, -130}, {0.35f, 0.75f, 0.35f, 1}},
    {{350, 200}, {70, 140}, {-300, -90}, {0.55f, 0.40f, 0.85f, 1}},
    {{-150, -220}, {100, 60}, {120, 320}, {0.95f, 0.55f, 0.75f, 1}},
};
} // namespace

void DemoScene::Build(engine::Scene& scene, engine::Backend& backend, engine::AudioDeviceKind audio) {
    scene.CreateObject("Audio").AddComponent<engine::AudioSystem>(engine::AudioDevice::Create(audio, scene.GetLog()));

    engine::SceneObject& root = scene.CreateObject("Demo");
    auto& clicks = root.AddComponent<ClickSound>();
    {
        // The sounds the build synthesised; the game proper will mount its resources once.
        engine::AssetFileSystem assets(scene.GetLog());
        assets.MountResources(SORTING_GAME_GENERATED_RESOURCES);
        // A clip that fails to load is skipped and the choice is made among the rest; the warning
        // comes only when none loaded. The clips outlive the local file system through shared
        // ownership.
        for (const char* name : {"Sounds/button_click_1", "Sounds/button_click_2", "Sounds/button_click_3"})
            if (auto clip = assets.LoadAudioClip(name)) clicks.clips.push_back(std::move(clip));
        if (clicks.clips.empty()) scene.GetLog().Warning("demo: no click sounds found; presses stay silent");
    }
    // Must be on the same object as DemoDrawer, which looks the markers up with GetComponent and
    // draws none if they are absent.
    root.AddComponent<PointerMarkers>();
    root.AddComponent<QuitOnEscape>();
    root.AddComponent<DemoDrawer>(backend);

    int index = 0;
    for (const BoxSetup& setup : Boxes) {
        engine::SceneObject& object =
            scene.CreateObject("Box " + std::to_string(++index), &root.GetTransform());
        // BouncingBox moves the local position while DemoDrawer reads the world one. They agree as
        // long as the root stays at the origin, unscaled.
        object.GetTransform().SetLocalPosition({setup.position.x, setup.position.y, 0});
        auto& box = object.AddComponent<BouncingBox>();
        box.size = setup.size;
        box.velocity = setup.velocity;
        box.color = setup.color;
    }
}

} // namespace app::demo
