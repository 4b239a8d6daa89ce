#include "game/application/Application.h"

#include "engine/core/Scene.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"

namespace game {

Application::Application(engine::KeyValueStore& store) : _store(store) {}

Application::~Application() = default;

Application* Application::Get() { return dynamic_cast<Application*>(Current.Get()); }

void Application::Awake() {
    Current = this;
    engine::Scene& scene = GetScene();
    AppOptions = std::make_shared<OptionsProvider>(_store, scene.GetLog(), scene.GetClock());
    Options = AppOptions;
    ApplicationBase::Awake();
    AppMediaPlayer = std::make_shared<game::MediaPlayer>(GetSceneObject(), "Sounds/");
    MediaPlayer = AppMediaPlayer;
    // The companion-app banner and the news come with their own parts; their registry
    // entries stay empty until then.
}

} // namespace game
