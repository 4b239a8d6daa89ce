#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "framework/layout/Position.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

namespace engine {
class Atlas;
class Scene;
class SkeletonAnimation;
class UIWidget;
class UISprite;
class UITexture;
} // namespace engine

namespace orvanta {
class ResourcesLoaderSettingsUi;
}

namespace game {

struct SceneArt;

// The building blocks every page builder shares.
class SceneKit {
public:
    // A child object of `parent`, placed at a point of the parent's frame.
    static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                                      engine::Vector2 at = {});
    // A sprite of the atlas on the object, drawn at the depth.
    static engine::UISprite& Sprite(engine::SceneObject& object,
                                    const std::shared_ptr<engine::Atlas>& atlas, const char* name,
                                    int depth);
    // The page's content in layout units on the design canvas (2560 x 1536, the centred
    // 2048 x 1152 always visible), scaled to fill the screen.
    static engine::SceneObject& MakeScaledContent(engine::Scene& scene, engine::SceneObject& parent,
                                                  const char* name);
    // A picture the size of the design canvas; path relative to the resources folder.
    static engine::UITexture& MakeFullPicture(engine::Scene& scene, engine::SceneObject& parent,
                                              const SceneArt& art, const char* path, int depth);
    // A large picture drawn as upright strips of it side by side, each made and uploaded on
    // its own: an upload holds its picture twice for a moment, so a strip costs a quarter of
    // that; the strips are made on the workers side by side, and a strip wholly off the screen
    // is not made at all. `left` is the middle of the picture's left edge in the parent's frame.
    static constexpr int PictureStrips = 4;
    static std::array<engine::UITexture*, PictureStrips>
    MakeStrips(engine::Scene& scene, engine::SceneObject& parent, const SceneArt& art,
               const std::string& path, engine::Vector2 left, engine::Vector2 size, int depth);
    // A page's background: the canvas-sized picture in strips (above). Returns the strip drawn
    // last, so what is drawn above it is above the whole background.
    static engine::UITexture& MakeBackground(engine::Scene& scene, engine::SceneObject& parent,
                                             const SceneArt& art, const char* path, int depth);
    // A skeleton of Skeletons/<name>.json with its atlas Skeletons/<name>, on the object;
    // `startAnimation` (when given) plays looping from the start.
    static engine::SkeletonAnimation& Skeleton(engine::SceneObject& object, const SceneArt& art,
                                               const std::string& name, const char* startAnimation);
    // Keeps the object's renderer (a skeleton) drawn just above a widget of the page.
    static void DrawAbove(engine::SceneObject& object, engine::UIWidget& widget);
    // A round button from the buttons atlas in a screen corner; T is the button component.
    template <class T>
    static T& MakeCornerButton(engine::Scene& scene, engine::SceneObject& page, const SceneArt& art,
                               const char* name, const char* sprite, orvanta::Position corner) {
        return MakeCornerButtonObject(scene, page, art, name, sprite, corner).template AddComponent<T>();
    }
    // Lists what a page (or popup) loads when shown and releases when left: the atlases and
    // SVG pictures of every sprite, skeleton and picture under root (hidden templates
    // included), and the atlases given (those of prefabs it makes later). Call it last in a
    // page's builder, once everything it draws is under root.
    static orvanta::ResourcesLoaderSettingsUi&
    ListPageArt(engine::SceneObject& root,
                std::initializer_list<std::shared_ptr<engine::Atlas>> more = {});
    // The corner button without its button component.
    static engine::SceneObject& MakeCornerButtonObject(engine::Scene& scene, engine::SceneObject& page,
                                                       const SceneArt& art, const char* name,
                                                       const char* sprite, orvanta::Position corner);
};

} // namespace game
