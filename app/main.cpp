#include "app/AppOptions.h"
#include "app/FrameLoop.h"
#include "app/demo/DemoScene.h"
#include "app/preview/AssetPreview.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/SdlWindowBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

#include <SDL_main.h>
#include <iostream>
#include <memory>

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
} // namespace

int main(int argc, char* argv[]) {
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
    std::unique_ptr<engine::Renderer> renderer;
    if (!options.previewSkeleton.empty() || !options.previewClip.empty()) {
        renderer = std::make_unique<engine::Renderer>(loop.GetScene(), *backend);
        renderer->SetClearColor({0.86f, 0.93f, 0.98f, 1}); // a soft sky, as the pages have
        const app::preview::PreviewRequest request{options.previewSkeleton, options.previewSkin,
                                                   options.previewAnimation, options.previewClip};
        if (!app::preview::AssetPreview::Build(loop.GetScene(), request, SORTING_GAME_RESOURCES,
                                               log))
            return 1;
    } else {
        app::demo::DemoScene::Build(loop.GetScene(), *backend);
    }
    loop.Run();
    if (!options.screenshot.empty() &&
        !engine::Screenshot::SavePng(backend->GetRenderer(), options.screenshot, log))
        return 1;
    if (options.bench) loop.GetStats().Print(std::cout);
    return 0;
}
