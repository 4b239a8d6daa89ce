#include "game/application/Application.h"

#include "engine/core/Scene.h"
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
    // The media player, the companion-app banner and the news come with their own parts;
    // their registry entries stay empty until then.
}

} // namespace game
