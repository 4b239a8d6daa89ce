#pragma once

#include "engine/core/SceneObject.h"
#include "framework/layout/Position.h"

namespace engine {
class Scene;
class UITexture;
} // namespace engine

namespace game {

struct SceneArt;

// The building blocks every page builder shares.
class SceneKit {
public:
    // The page's content in layout units on the design canvas (2560 x 1536, the centred
    // 2048 x 1152 always visible), scaled to fill the screen.
    static engine::SceneObject& MakeScaledContent(engine::Scene& scene, engine::SceneObject& parent,
                                                  const char* name);
    // A picture the size of the design canvas; path relative to the resources folder.
    static engine::UITexture& MakeFullPicture(engine::Scene& scene, engine::SceneObject& parent,
                                              const SceneArt& art, const char* path, int depth);
    // A round button from the buttons atlas in a screen corner; T is the button component.
    template <class T>
    static T& MakeCornerButton(engine::Scene& scene, engine::SceneObject& page, const SceneArt& art,
                               const char* name, const char* sprite, orvanta::Position corner) {
        return MakeCornerButtonObject(scene, page, art, name, sprite, corner).template AddComponent<T>();
    }
    // The corner button without its button component.
    static engine::SceneObject& MakeCornerButtonObject(engine::Scene& scene, engine::SceneObject& page,
                                                       const SceneArt& art, const char* name,
                                                       const char* sprite, orvanta::Position corner);
};

} // namespace game
