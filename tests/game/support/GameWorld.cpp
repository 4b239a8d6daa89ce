/*
 * Prepares the application object under which a game test builds its pages, and counts sounds from
 * the audio record. The constructor clears the static registry first, then writes the sounds, and
 * only then creates the application and gives it the shared assets.
 */
#include "tests/game/support/GameWorld.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "framework/application/EntryPointBase.h"
#include "game/application/Application.h"

#include <string>

namespace gametest {

GameWorld::GameWorld(std::initializer_list<const char*> sounds, Root root) {
    orvanta::EntryPointBase::ResetRegistry();
    AddSounds(sounds);
    world.Audio();
    engine::Scene& scene = world.Scene();
    engine::Transform* parent = nullptr;
    // Without a UI root `parent` stays null, and the application has no parent object.
    if (root == Root::Ui) {
        engine::SceneObject& ui = scene.CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
        ui.AddComponent<engine::UICamera>();
        parent = &ui.GetTransform();
    }
    engine::SceneObject& appObject = scene.CreateObject("Application", parent);
    app = &appObject.AddComponent<game::Application>(world.Store());
    app->Assets = assets.Shared();
}

// Runs before the members are destroyed, so the registry is emptied while the application still
// exists.
GameWorld::~GameWorld() { orvanta::EntryPointBase::ResetRegistry(); }

void GameWorld::AddSounds(std::initializer_list<const char*> sounds, double seconds) {
    for (const char* name : sounds)
        assets.Write(std::string("Sounds/") + name + ".wav", test::TempAssets::Wav(seconds));
}

std::size_t GameWorld::Started(const char* clip) {
    return world.Audio().Find(engine::AudioRecord::Kind::Started, clip).size();
}

std::size_t GameWorld::Stopped(const char* clip) {
    return world.Audio().Find(engine::AudioRecord::Kind::Stopped, clip).size();
}

} // namespace gametest
