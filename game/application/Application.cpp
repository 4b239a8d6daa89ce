/*
 * Sets up the game's shared services when its object awakes. The instance, the banner helper and
 * the options are in place before the base's Awake runs, the media player follows it, and with
 * LoadType Bytes two textures are loaded and handed to their atlases. A missing texture or sprite
 * is logged and the start goes on.
 */
#include "game/application/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "framework/promotions/CorvilloBannerHelperUi.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace game {

Application::Application(engine::KeyValueStore& store) : _store(store) {
    // This app and its store build as the catalogue ("AppsData") and the native bridge know them.
    ShortName = "sorting";
    BuildName = "googlePlayFree";
}

Application::~Application() = default;

// Also null when Current holds an application object of another class.
Application* Application::Get() { return dynamic_cast<Application*>(Current.Get()); }

void Application::Awake() {
    Current = this;
    CorvilloBannerHelper = std::make_shared<orvanta::CorvilloBannerHelperUi>();
    engine::Scene& scene = GetScene();
    AppOptions = std::make_shared<OptionsProvider>(_store, scene.GetLog(), scene.GetClock());
    // The base's field shares this provider; there is no second one.
    Options = AppOptions;
    ApplicationBase::Awake();
    AppMediaPlayer = std::make_shared<game::MediaPlayer>(GetSceneObject(), "Sounds/");
    MediaPlayer = AppMediaPlayer;
    if (LoadType == ResourcesLoadType::Bytes) {
        ButtonsMaterial = LoadAtlasTexture(ButtonsAtlasPath);
        ParticlesMaterial = LoadAtlasTexture(ParticlesAtlasPath);
        DrawFromSheet(ButtonsAtlas.get(), ButtonsMaterial, ButtonsAtlasPath);
        DrawFromSheet(ParticlesAtlas.get(), ParticlesMaterial, ParticlesAtlasPath);
    }
}

void Application::DrawFromSheet(engine::Atlas* atlas,
                                const std::shared_ptr<engine::Texture>& texture, const char* path) {
    // Without an atlas, a loaded texture or a loader, the atlas is left as it was.
    if (!atlas || !texture || !ResourcesLoader) return;
    engine::Log& log = GetScene().GetLog();
    const auto sprites = ResourcesLoader->ExtractSprites(path, texture);
    const std::vector<std::string> missing = atlas->UseSheet(sprites);
    // UseSheet returns the names it found no sprite for; one such name is enough for the warning
    // below.
    if (missing.empty()) {
        log.Info("the " + atlas->GetName() + " pictures are drawn from the sheet " + path + " (" +
                 std::to_string(sprites.size()) + " sprites)");
        return;
    }
    // Names the first missing sprite and counts the rest: three missing names end in "and 2 more".
    log.Warning("the sheet " + std::string(path) + " has no sprite \"" + missing.front() + "\"" +
                (missing.size() > 1 ? " and " + std::to_string(missing.size() - 1) + " more" : "") +
                "; the " + atlas->GetName() + " pictures are drawn from their own files");
}

std::shared_ptr<engine::Texture> Application::LoadAtlasTexture(const char* path) {
    if (!ResourcesLoader) return nullptr;
    try {
        return ResourcesLoader->Load<engine::Texture>(path);
    } catch (const std::invalid_argument& e) {
        GetScene().GetLog().Error(std::string("the atlas texture is missing: ") + e.what());
        return nullptr;
    }
}

} // namespace game
