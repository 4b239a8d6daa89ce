/*
 * Checks the ride name and the hat number, then builds a UI root, a page with a meadow picture and
 * the celebration on top. Both checks come before the first object is created, so a refused
 * request leaves the scene untouched. The ride repeats through OnComplete, whose handler calls
 * Show again with the same hat and ride.
 */
#include "app/preview/RidePreview.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/sorting-core/ActivityFinish.h"

#include <algorithm>
#include <memory>

namespace app::preview {

bool RidePreview::Build(engine::Scene& scene, const std::string& ride, int hat,
                        const std::string& resources, engine::Log& log) {
    const auto& rides = game::ActivityFinish::Animations;
    const auto found = std::find(rides.begin(), rides.end(), ride);
    if (found == rides.end()) {
        log.Error("preview: no ride \"" + ride + "\"");
        return false;
    }
    if (hat < 0 || hat > 15) {
        log.Error("preview: no hat " + std::to_string(hat) + " (0 to 15)");
        return false;
    }
    // Show takes the ride's position in Animations, not its name: the third name gives 2.
    const int index = static_cast<int>(found - rides.begin());

    game::SceneArt art;
    art.resources = resources;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &log;
    // The cache is built from art.files, so that has to be set first.
    art.textures = std::make_shared<engine::TextureCache>(art.files, log);

    engine::SceneObject& root = scene.CreateObject("UI Root");
    root.AddComponent<engine::UIRoot>().SetDefaultFont(engine::Font::OpenDefault(log));
    root.AddComponent<engine::UICamera>();
    engine::SceneObject& page = scene.CreateObject("Page", &root.GetTransform());
    page.AddComponent<engine::UIPanel>();
    engine::SceneObject& content = game::SceneKit::MakeScaledContent(scene, page, "Content");
    game::SceneKit::MakeFullPicture(scene, content, art, "Demo/meadow.svg", 0);

    engine::SceneObject& celebration =
        game::ActivityFinishScene::Build(art)->Instantiate(scene, &content.GetTransform());
    auto* finish = celebration.GetComponent<game::ActivityFinish>();
    // Captures by value because the handler runs after Build's locals are gone. It is added before
    // the first Show so that the first ride's end is caught too.
    finish->OnComplete.Add([finish, hat, index] { finish->Show(hat, index); });
    finish->Show(hat, index);
    log.Info("preview: ride " + ride + ", hat " + std::to_string(hat));
    return true;
}

} // namespace app::preview
