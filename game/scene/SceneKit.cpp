/*
 * Builds the parts that pages are assembled from, such as scaled content, backgrounds, sprites,
 * skeletons and corner buttons, and hands them back for further setup. The methods keep no state
 * of their own: paths, textures and atlases come from the caller, mostly through SceneArt. Full
 * pictures and backgrounds take the size that the scaled content uses as its source, so they line
 * up with items placed in that content. ListPageArt belongs at the end of a build, because it
 * finds art by walking the objects already under the root.
 */
#include "game/scene/SceneKit.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRendererSort.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "framework/resources-loader/ResourcesLoaderSettingsUi.h"
#include "framework/layout/BoxColliderExtension.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/UICornerLayout.h"
#include "game/media/ButtonSound.h"
#include "game/scene/SceneArt.h"

namespace game {

using namespace engine;

namespace {
// Corner buttons: the corner layout's design screen with a button large enough for a child's
// finger (at least 150 layout units across on every screen we aim at).
constexpr Vector2 CornerButtonSize{56, 56};
// The design canvas every page is laid out on.
constexpr Vector2 Canvas{2560, 1536};
} // namespace

// A skeleton file that does not load leaves the component without data, but the component is still
// added, given its atlas and returned, so callers get a valid reference either way.
SkeletonAnimation& SceneKit::Skeleton(SceneObject& object, const SceneArt& art, const std::string& name,
                                     const char* startAnimation) {
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    if (auto data = SkeletonData::LoadFile(art.Path("Skeletons/" + name + ".json"), *art.log))
        skeleton.SetSkeletonData(std::move(data));
    skeleton.SetAtlas(art.MakeAtlas("Skeletons/" + name));
    if (startAnimation) skeleton.StartAnimation = startAnimation;
    return skeleton;
}

// The sort component is given the address of the widget, not a copy, so the widget should belong
// to the same page as the object.
void SceneKit::DrawAbove(SceneObject& object, UIWidget& widget) {
    auto& sort = object.AddComponent<UIRendererSort>();
    sort.SetWidget(&widget);
    sort.SetAbove(true);
}

SceneObject& SceneKit::Child(SceneObject& parent, const std::string& name, Vector2 at) {
    SceneObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    // A point of (0, 0) leaves the new object's position untouched.
    if (at.x != 0 || at.y != 0) child.GetTransform().SetLocalPosition({at.x, at.y, 0});
    return child;
}

UISprite& SceneKit::Sprite(SceneObject& object, const std::shared_ptr<Atlas>& atlas,
                           const char* name, int depth) {
    auto& sprite = object.AddComponent<UISprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(name);
    sprite.SetDepth(depth);
    return sprite;
}

// The canvas is larger than the work area by 512 x 384 units, so 256 units at the left and right
// and 192 at the top and bottom may fall off the screen. Keep anything the player needs inside the
// work area.
SceneObject& SceneKit::MakeScaledContent(Scene& scene, SceneObject& parent, const char* name) {
    SceneObject& content = scene.CreateObject(name, &parent.GetTransform());
    auto& scaler = content.AddComponent<orvanta::Scaler>();
    scaler.IsUniform = false;
    scaler.SourceSize = Canvas;
    scaler.WorkareaSize = {2048, 1152};
    return content;
}

UITexture& SceneKit::MakeFullPicture(Scene& scene, SceneObject& parent, const SceneArt& art,
                                     const char* path, int depth) {
    auto& picture =
        scene.CreateObject("Background", &parent.GetTransform()).AddComponent<UITexture>();
    picture.SetSvg(art.textures, art.Path(path));
    picture.SetDimensions(Canvas.x, Canvas.y);
    picture.SetDepth(depth);
    return picture;
}

std::array<UITexture*, SceneKit::PictureStrips>
SceneKit::MakeStrips(Scene& scene, SceneObject& parent, const SceneArt& art, const std::string& path,
                     Vector2 left, Vector2 size, int depth) {
    // Parts are counted in units of PicturePart::Whole, not in pixels, so the same split works for
    // a picture of any size.
    constexpr int Strip = PicturePart::Whole / PictureStrips;
    const float width = size.x / PictureStrips;
    std::array<UITexture*, PictureStrips> strips{};
    for (int strip = 0; strip < PictureStrips; ++strip) {
        auto& picture = scene.CreateObject("Strip", &parent.GetTransform()).AddComponent<UITexture>();
        // With the pivot on the left edge, a strip's position is where it starts, and neighbours
        // meet exactly one width apart.
        picture.SetPivot(UIPivot::Left);
        picture.GetTransform().SetLocalPosition({left.x + width * static_cast<float>(strip), left.y, 0});
        picture.SetSvg(art.textures, art.Path(path));
        // Strip 1, for example, shows the span from Strip to 2 * Strip across the picture, at its
        // full height.
        picture.SetPart({strip * Strip, 0, (strip + 1) * Strip, PicturePart::Whole});
        picture.SetDimensions(width, size.y);
        picture.SetDepth(depth);
        strips[static_cast<std::size_t>(strip)] = &picture;
    }
    return strips;
}

// The canvas is centred on the parent, so the left edge is at -1280 and each strip is 640 wide:
// they start at -1280, -640, 0 and 640, and the last ends at 1280.
UITexture& SceneKit::MakeBackground(Scene& scene, SceneObject& parent, const SceneArt& art,
                                    const char* path, int depth) {
    SceneObject& background = scene.CreateObject("Background", &parent.GetTransform());
    return *MakeStrips(scene, background, art, path, {-Canvas.x / 2, 0}, Canvas, depth).back();
}

// Everything but the page's own button component is added here, so the template in the header only
// has to add its type T to the finished object.
SceneObject& SceneKit::MakeCornerButtonObject(Scene& scene, SceneObject& page, const SceneArt& art,
                                              const char* name, const char* sprite,
                                              orvanta::Position corner) {
    SceneObject& object = scene.CreateObject(name, &page.GetTransform());
    auto& plate = object.AddComponent<UISprite>();
    plate.SetAtlas(art.buttons);
    plate.SetSpriteName(sprite);
    plate.SetDepth(20);
    object.AddComponent<BoxCollider>();
    auto& layout = object.AddComponent<orvanta::UICornerLayout>();
    layout.PositionLayout = corner;
    layout.DefaultSize = CornerButtonSize;
    layout.ColliderExtensionMode = orvanta::BoxColliderExtension::FillCorner;
    object.AddComponent<UIButton>(); // the pressed tint
    object.AddComponent<ButtonSound>();
    return object;
}

// Can be called again on the same root: the settings component is reused, and the lists are
// gathered afresh from what is under the root now.
orvanta::ResourcesLoaderSettingsUi&
SceneKit::ListPageArt(SceneObject& root, std::initializer_list<std::shared_ptr<Atlas>> more) {
    auto* settings = root.GetComponent<orvanta::ResourcesLoaderSettingsUi>();
    if (!settings) settings = &root.AddComponent<orvanta::ResourcesLoaderSettingsUi>();
    // Read before the unload below, so that a page whose art was loaded gets it loaded again once
    // the new lists are complete.
    const bool loaded = settings->IsLoaded();
    settings->UnloadAssets();
    std::vector<UISprite*> sprites;
    // The true argument takes in inactive objects too, so art that is hidden now is listed before
    // it is first shown.
    root.GetComponentsInChildren(sprites, true);
    for (UISprite* s : sprites)
        settings->ListAtlas(s->GetAtlasShared(), &s->GetSceneObject());
    std::vector<SkeletonAnimation*> skeletons;
    root.GetComponentsInChildren(skeletons, true);
    for (SkeletonAnimation* s : skeletons)
        settings->ListAtlas(s->GetAtlasShared(), &s->GetSceneObject());
    for (const auto& atlas : more)
        settings->ListAtlas(atlas);
    std::vector<UITexture*> pictures;
    root.GetComponentsInChildren(pictures, true);
    for (UITexture* t : pictures)
        if (!t->GetSvgPath().empty()) settings->ListPicture(*t);
    if (loaded) settings->LoadAssets();
    return *settings;
}

} // namespace game
