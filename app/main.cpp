#include "app/AppOptions.h"
#include "app/AudioRecordFile.h"
#include "app/GameAssets.h"
#include "app/FrameLoop.h"
#include "app/ScreenshotOnExit.h"
#include "app/automation/Automation.h"
#include "app/demo/DemoScene.h"
#include "app/gallery/Gallery.h"
#include "app/preview/AssetPreview.h"
#include "app/preview/RidePreview.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/SdlWindowBackend.h"
#include "engine/render/Renderer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/application/EntryPointBase.h"
#include "framework/localizer/AppLocalizer.h"
#include "game/application/Application.h"
#include "game/grown-ups/GrownUpsPage.h"
#include "game/options/OptionsProvider.h"
#include "game/scene/GameScene.h"
#include "game/scene/PopupShowcase.h"

#include <SDL_main.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <memory>
#include <random>
#include <optional>

namespace {
std::unique_ptr<engine::Backend> MakeBackend(const app::AppOptions& options, engine::Log& log) {
    if (options.headless)
        return engine::HeadlessBackend::Create(options.width, options.height, log);
    engine::SdlWindowBackend::Settings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    return engine::SdlWindowBackend::Create(settings, log);
}
// The options database: the given file, else the user's data folder; in memory when there is
// no home to keep it in (the store itself falls back to memory when the file cannot be used).
std::unique_ptr<engine::KeyValueStore> OpenOptions(const app::AppOptions& options, engine::Log& log,
                                                   const engine::Clock& clock) {
    const std::filesystem::path path =
        options.prefs.empty() ? engine::SqliteKeyValueStore::DefaultPath() : std::filesystem::path(options.prefs);
    if (path.empty()) {
        log.Warning("no data folder for the options: they are kept for this run only");
        return std::make_unique<engine::MemoryKeyValueStore>();
    }
    return std::make_unique<engine::SqliteKeyValueStore>(path, log, clock);
}
// The language from --language CODE, else the desktop's locale settings.
void ChooseLanguage(orvanta::AppLocalizer& localizer, const std::string& code) {
    if (code.empty()) {
        localizer.DeviceLanguage = engine::LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
        return;
    }
    localizer.SystemLanguage = false;
    const auto language = engine::LanguageOfLocale(code);
    // A code of no language keeps its text, so the fallback's log line names it.
    localizer.SelectedLanguage = language && *language != engine::SystemLanguage::Unknown
                                     ? std::string(engine::LanguageName(*language))
                                     : code;
}
} // namespace

int main(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // Pixel buffers (pictures, atlas pages, the renderer's copies) get their own mappings and go
    // back to the system when freed; glibc's sliding threshold would keep them in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
    app::AppOptions options;
    if (auto exitCode = app::AppOptions::Parse(argc, argv, options, std::cout, std::cerr))
        return *exitCode;

    engine::Log log;
    if (!options.logFile.empty()) log.OpenFile(options.logFile);

    engine::ScriptedInputSource script;
    if (!options.script.empty()) {
        std::string error;
        if (!script.LoadFile(options.script, error)) {
            log.Error(error);
            return 2;
        }
    }

    std::unique_ptr<engine::Backend> backend = MakeBackend(options, log);
    if (!backend) return 1;

    app::FrameLoop loop(*backend, log, {options.frames, options.seconds, options.bench});
    if (!options.script.empty()) loop.SetScript(std::move(script));
    engine::Renderer renderer(loop.GetScene(), *backend);
    renderer.SetBatching(true);
    std::optional<app::ScreenshotOnExit> screenshot;
    if (!options.screenshot.empty()) screenshot.emplace(loop.GetScene(), *backend, log, options.frames);
    engine::Scene& scene = loop.GetScene();
    const auto audioKind = options.headless ? engine::AudioDeviceKind::Silent : engine::AudioDeviceKind::Mixer;
    scene.GetRandom().Seed(options.seed ? *options.seed : std::random_device{}());
    std::unique_ptr<engine::KeyValueStore> store = OpenOptions(options, log, scene.GetClock());
    // Changes the file refused (a lock, a full disk) are tried again about once a second even
    // when nothing new is written; the try never waits.
    long long framesSinceSave = 0;
    const engine::Subscription retrySaves = scene.EndOfFramePhase.Subscribe([&] {
        if (++framesSinceSave < 60) return;
        framesSinceSave = 0;
        store->Save();
    });
    const app::GameAssets::Roots roots = app::GameAssets::Locate(options.assets, log);
    if (options.tapToPlace)
        game::OptionsProvider(*store, log, scene.GetClock()).SetTapToPlace(*options.tapToPlace);
    const std::string& resources = roots.resources;
    if (!options.previewSkeleton.empty() || !options.previewClip.empty()) {
        renderer.SetClearColor({0.86f, 0.93f, 0.98f, 1}); // a soft sky, as the pages have
        const app::preview::PreviewRequest request{options.previewSkeleton, options.previewSkin,
                                                   options.previewAnimation, options.previewClip};
        if (!app::preview::AssetPreview::Build(scene, request, resources, log))
            return 1;
    } else if (!options.previewRide.empty()) {
        if (!app::preview::RidePreview::Build(scene, options.previewRide, options.previewHat,
                                              resources, log))
            return 1;
    } else if (options.gallery) {
        app::gallery::Gallery::Build(scene, resources);
    } else if (options.boxes) {
        app::demo::DemoScene::Build(scene, *backend, audioKind);
    } else {
        auto& application = game::GameScene::Build(scene, *store, audioKind, resources, app::GameAssets::Open(roots, log));
        using Load = orvanta::EntryPointBase::ResourcesLoadType;
        application.NewsUrl = options.newsUrl;
        application.LoadType = options.loadType == "bytes" ? Load::Bytes : options.loadType == "streaming" ? Load::StreamingAssets : Load::Default;
        if (auto* localizer = application.GetSceneObject().GetComponent<orvanta::AppLocalizer>()) {
            ChooseLanguage(*localizer, options.language);
            // The grown-ups' choice, unless the command line names a language (read from the store:
            // the application's options are made when the scene loads).
            if (options.language.empty())
                if (const std::string stored = game::OptionsProvider(*store, log, scene.GetClock()).GetLanguage();
                    !stored.empty())
                    game::GrownUpsPage::ApplyLanguage(*localizer, stored);
            log.Info("Language: " + std::string(engine::LanguageName(localizer->GetCurrentLanguage())));
        }
        if (auto* showcase = application.GetSceneObject().GetComponent<game::PopupShowcase>())
            showcase->Request = options.popup;
        app::automation::Automation::Attach(loop, application, {options.game, options.level, options.difficulty, options.autoplay, resources});
    }
    loop.Run();
    if (backend->HasFailed()) return 1;
    // The registry's services hold on to the scene's log and audio; let them go first.
    orvanta::EntryPointBase::ResetRegistry();
    if (!options.audioRecord.empty() && !app::AudioRecordFile::Write(scene, options.audioRecord, log)) return 1;
    if (options.bench) loop.GetStats().Print(std::cout);
    if (screenshot && !screenshot->Save(options.screenshot)) return 1;
    return 0;
}
