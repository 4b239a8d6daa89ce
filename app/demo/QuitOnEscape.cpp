/*
 * Polls for the Escape press each frame and logs it before asking the application to quit.
 */
#include "app/demo/QuitOnEscape.h"

#include "engine/core/Scene.h"

namespace app::demo {

void QuitOnEscape::Update() {
    engine::Scene& scene = GetScene();
    if (!scene.GetInput().GetKeyDown(engine::KeyCode::Escape)) return;
    scene.GetLog().Info("quit");
    scene.GetApplication().Quit();
}

} // namespace app::demo
