/*
 * Turns the parsed map layout into a tree of scene objects and sets the references that
 * LevelSelectionPage and MapController work through. Pages are matched to levels first; then the
 * tree grows from the page object through scaled content, container and background to an icons
 * frame, which holds the icons, path, mascot, front pieces, bursts and hand. Clouds, coins, hats
 * button and the touch blocker hang from the content instead, outside the container. A missing
 * game page or hats popup is logged and building goes on.
 */
#include "game/levels-map/LevelMapScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/path/BezierPath.h"
#include "engine/render/Atlas.h"
#include "engine/render/FileSource.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRenderQueue.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hand-hint/HandAnimatorAssets.h"
#include "framework/hand-hint/TapHandHint.h"
#include "framework/input/PointerManipulationReporter.h"
#include "framework/layout/Scaler.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/controllers/TapHintController.h"
#include "game/levels-map/CloudsController.h"
#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelMapLayout.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/levels-map/MapController.h"
#include "game/levels-map/Plimo.h"
#include "game/media/ButtonSound.h"
#include "game/scene/CoinsWidgetScene.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/sorting-core/CoinsWidget.h"
#include "game/sorting-core/SortingPageBase.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

using namespace engine;

namespace {
constexpr const char* ArtFolder = "Art/LevelMap/Atlas";
constexpr const char* FrontFolder = "Art/LevelMap/Front";
constexpr const char* PlimoSkeleton = "plimo_map";
// Where the icons' frame sits on the map: MoveMap puts an icon 400 units left of this frame's
// origin, so with the frame 1200 units in, a chosen icon lands 800 units from the left edge.
constexpr float IconsFrame = 1200;
constexpr float PlimoScale = 0.55f;
// Drawing order from low to high: icons 2, their stars 3, front pieces 10, clouds 18, coins and
// hats button 20, hand 30. The values in between are written as offsets from these constants, so
// changing one moves whatever is derived from it, and the gaps must stay wide enough to keep this
// order.
constexpr int IconDepth = 2;
constexpr int FrontDepth = 10;
constexpr int HudDepth = 20;
// Renderers above every widget of the page (bursts and sparkles) but below the popups' panels.
constexpr int EffectsQueue = 3400;

// An unreadable file and an empty one both give an empty string, so the layout parser gets the
// same input in either case and only the log message tells them apart.
std::string ReadText(const SceneArt& art, const std::string& relative) {
    const auto bytes = art.files->Read(art.Path(relative));
    if (!bytes) {
        art.log->Error("Level map: cannot read " + relative);
        return {};
    }
    if (bytes->empty()) art.log->Error("Level map: " + relative + " is empty");
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<const SkeletonData> LoadSkeleton(const SceneArt& art, const char* name) {
    return SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + name + ".json"), *art.log);
}

// One name picks both halves of the art: "map_tap_burst" reads Skeletons/map_tap_burst.json for
// the data and Skeletons/map_tap_burst for the atlas. The result is put in EffectsQueue, so this
// helper suits effects and not things that have to sort among the widgets.
SkeletonAnimation& MakeSkeleton(Scene& scene, Transform& parent, const SceneArt& art, const char* name,
                                const char* objectName) {
    SceneObject& object = scene.CreateObject(objectName, &parent);
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(LoadSkeleton(art, name));
    skeleton.SetAtlas(art.MakeAtlas(std::string("Skeletons/") + name));
    skeleton.SetRenderQueue(EffectsQueue);
    return skeleton;
}

// The position is local to the parent, so map coordinates have to be converted before the call
// when the parent is the icons frame. MakePixelPerfect comes after the atlas and the sprite name
// because it sizes the widget from that sprite.
UISprite& MakeSprite(Scene& scene, Transform& parent, const std::shared_ptr<Atlas>& atlas, const std::string& sprite,
                     const char* name, Vector2 position, int depth) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto& picture = object.AddComponent<UISprite>();
    picture.SetAtlas(atlas);
    picture.SetSpriteName(sprite);
    picture.MakePixelPerfect();
    picture.SetDepth(depth);
    return picture;
}

std::shared_ptr<const AnimationClip> LoadClip(const SceneArt& art, const std::string& relative) {
    FieldRegistry fields;
    return AnimationClip::LoadFile(art.Path(relative), fields, *art.log);
}

// The level pages by game name; rows whose game has no page open the toys page.
std::vector<SortingPageBase*> ResolvePages(SceneObject& app, const LevelMapLayout& layout, Log& log) {
    std::vector<SortingPageBase*> all;
    app.GetComponentsInChildren<SortingPageBase>(all, true);
    std::map<std::string, SortingPageBase*> byName;
    // When two pages report the same game name, emplace keeps the first one found under the app
    // and ignores the later one.
    for (SortingPageBase* page : all)
        byName.emplace(page->GetGameName(), page);
    // The contains check keeps the lookup from adding an entry. With operator[] alone, an absent
    // toys page would leave a null entry in the map, and a toys level would then count as found
    // instead of missing.
    SortingPageBase* toys = byName.contains("toys") ? byName["toys"] : nullptr;
    std::set<std::string> missing;
    std::vector<SortingPageBase*> pages;
    // One entry is pushed for each level even when nothing matches, so pages[i] keeps belonging to
    // layout.levels[i]. The entry is null when the toys page is absent too.
    for (const LevelMapLayout::Level& level : layout.levels) {
        auto it = byName.find(level.game);
        if (it == byName.end()) missing.insert(level.game);
        pages.push_back(it != byName.end() ? it->second : toys);
    }
    if (!missing.empty()) {
        // The set has already dropped repeats and sorted the names, so a game used by five levels
        // is listed once.
        std::string names;
        for (const std::string& n : missing)
            names += (names.empty() ? "" : ", ") + n;
        log.Info("Level map: no page yet for " + names + (toys ? "; those levels open the toys" : "; those levels open nothing (no toys page either)"));
    } else {
        log.Info("Level map: every level opens its own game's page");
    }
    return pages;
}

// The parent must be the icons frame, because the page gives TapHintController an icon's local
// position as the target. The picture starts at alpha 0, so the hand is unseen until something
// raises it, and its depth of 30 keeps it over the HUD.
void BuildHand(Scene& scene, Transform& parent, const SceneArt& art, TapHintController& hints) {
    SceneObject& root = scene.CreateObject("TapHand", &parent);
    SceneObject& hand = scene.CreateObject("HandHint", &root.GetTransform());
    hand.AddComponent<Animator>().SetController(
        orvanta::HandAnimatorAssets::Load(art.resources, "tap_hand", *art.log));
    auto& picture = hand.AddComponent<UITexture>();
    picture.SetSvg(art.textures, art.Path(orvanta::HandAnimatorAssets::HandPicture));
    picture.SetDimensions(120, 150);
    picture.SetPivot(UIPivot::Top); // the fingertip
    picture.SetDepth(HudDepth + 10);
    picture.SetAlpha(0);
    hints.TapHandHint = &hand.AddComponent<orvanta::TapHandHint>();
}

} // namespace

// The sorting pages have to be under app before this runs: they are looked up once, and the icons
// keep the result.
LevelSelectionPage& LevelMapScene::Build(Scene& scene, SceneObject& app, const SceneArt& art) {
    Log& log = *art.log;
    const LevelMapLayout layout = LevelMapLayout::Parse(ReadText(art, "Layouts/levels.json"),
                                                        ReadText(art, "Layouts/level_map.json"), log);
    const std::vector<SortingPageBase*> pages = ResolvePages(app, layout, log);
    auto atlas = art.MakeAtlas(ArtFolder);
    auto front = art.MakeAtlas(FrontFolder);

    SceneObject& pageObject = scene.CreateObject("LevelMap", &app.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<LevelSelectionPage>();
    page.HatsPopupTemplate = art.hatsPopup;
    // Not fatal: the page checks the template again in OpenHatsPopup and only warns there.
    if (!page.HatsPopupTemplate) log.Info("Level map: no hats popup yet; a due hat is not offered");
    auto& reporter = pageObject.AddComponent<orvanta::PointerManipulationReporter>();

    SceneObject& content = SceneKit::MakeScaledContent(scene, pageObject, "Content");
    auto& map = content.AddComponent<MapController>();
    page.MapController = map;
    map.Scaler = content.GetComponent<orvanta::Scaler>();
    map.ManipulationReporter = reporter;
    SceneObject& container = scene.CreateObject("Container", &content.GetTransform());
    map.Container = container.GetTransform();
    auto& background = scene.CreateObject("Background", &container.GetTransform()).AddComponent<UITexture>();
    // With the pivot on the left edge, the x of everything under the background counts from the
    // map's left end, as the layout's positions do.
    background.SetPivot(UIPivot::Left);
    background.SetDimensions(layout.mapWidth, layout.mapHeight);
    map.Background = background;
    // Each tile is drawn in strips, so the pictures held are little more than the screen's
    // width (not up to three whole tiles).
    for (const LevelMapLayout::Picture& tile : layout.tiles)
        for (UITexture* strip : SceneKit::MakeStrips(scene, background.GetSceneObject(), art, tile.file,
                                                     {tile.position.x, 0}, {tile.width, tile.height}, 0))
            strip->SetPreparedNearScreen(false); // until the map can scroll
    Transform& icons = scene.CreateObject("Icons", &background.GetTransform()).GetTransform();
    icons.SetLocalPosition({IconsFrame, 0, 0});
    // Converts a map position to the icons frame: x 1500 becomes 300, x 900 becomes -300, and y
    // stays as it is. Whatever is parented to the icons frame and placed from the layout has to go
    // through this, or it lands 1200 units too far right.
    auto inFrame = [](Vector2 p) { return Vector2{p.x - IconsFrame, p.y}; };

    // The front pieces: one atlas, one depth, so they draw as one call the mascot sorts around.
    std::vector<UIWidget*> frontPieces;
    for (const LevelMapLayout::Picture& piece : layout.front) {
        // Cuts a path down to the sprite's name: "Front/tree.png" gives "tree.png" and then
        // "tree". Without a slash, npos + 1 wraps to 0 and the whole name is kept. The cut of four
        // characters relies on a dot and a three-letter extension.
        const std::string sprite = piece.file.substr(piece.file.find_last_of('/') + 1);
        UISprite& s = MakeSprite(scene, icons, front, sprite.substr(0, sprite.size() - 4), "Front",
                                 inFrame(piece.position), FrontDepth);
        frontPieces.push_back(&s);
    }

    auto& path = scene.CreateObject("Path", &icons).AddComponent<BezierPath>();
    std::vector<BezierPath::Anchor> anchors;
    for (const LevelMapLayout::Anchor& a : layout.anchors) {
        const Vector2 p = inFrame(a.position);
        // Only the anchor's position is moved into the frame. The handles are passed on unshifted,
        // as offsets from their anchor, which do not depend on where the frame's origin lies.
        anchors.push_back({{p.x, p.y, 0}, {a.handleIn.x, a.handleIn.y, 0}, {a.handleOut.x, a.handleOut.y, 0}});
    }
    path.SetAnchors(anchors);

    // Loaded once, outside the loop, and shared by the stars of all icons.
    auto starClip = LoadClip(art, "Clips/LevelMap/star_pop.json");
    for (std::size_t i = 0; i < layout.icons.size(); ++i) {
        const LevelMapLayout::Icon& data = layout.icons[i];
        // The icon's place in the layout is its level number: the same i picks the level, the
        // object's name and the page, and becomes the index a tap reports. A "toys" level of
        // difficulty 2 takes the sprite "map_icon_toys_2".
        const LevelMapLayout::Level level = layout.LevelAt(static_cast<int>(i));
        UISprite& view = MakeSprite(scene, icons, atlas,
                                    "map_icon_" + level.game + "_" + std::to_string(level.difficulty),
                                    ("Level" + std::to_string(i)).c_str(), inFrame(data.position), IconDepth);
        SceneObject& object = view.GetSceneObject();
        object.AddComponent<BoxCollider>().SetSize({180, 180, 0});
        auto& icon = object.AddComponent<LevelIcon>();
        icon.IconView = view;
        icon.Button = &object.AddComponent<orvanta::UIButtonSimple>();
        UISprite& star = MakeSprite(scene, object.GetTransform(), atlas, "map_star", "Star", {62, 62}, IconDepth + 1);
        auto& pop = star.GetSceneObject().AddComponent<ClipPlayer>();
        // With automatic play off, making the star active does not start the pop by itself;
        // whoever shows the star decides whether it plays.
        pop.PlayAutomatically = false;
        pop.AddClip(starClip);
        star.GetSceneObject().SetActive(false);
        icon.StarView = star.GetSceneObject();
        icon.StarAnimation = pop;
        // The stand is a sibling of the icon in the icons frame, not its child. Its transform,
        // with the depth and rotation below, forms the settings that the page passes to the mascot
        // when placing him or flying him to this level.
        SceneObject& stand = scene.CreateObject("Stand" + std::to_string(i), &icons);
        const Vector2 s = inFrame(data.stand);
        stand.GetTransform().SetLocalPosition({s.x, s.y, 0});
        icon.PlimoSettings.Target = stand.GetTransform();
        icon.PlimoSettings.Depth = data.depth;
        icon.PlimoSettings.RotationX = data.rotationX;
        icon.DifficultyLevel = level.difficulty;
        // The layout lists icons and levels separately, so an icon beyond the last level keeps its
        // default target instead of reading past the end of pages.
        if (i < pages.size()) icon.TargetGamePage = pages[i];
        page.LevelsButtons.emplace_back(icon);
    }
    // A mismatch only warns; the page is still built from what was found. The path is expected to
    // have one anchor more than there are levels.
    if (layout.icons.size() != 35 || layout.levels.size() != 35 || layout.anchors.size() != 36)
        log.Warning("Level map: expected 35 levels, 35 icons and 36 path anchors; found " +
                    std::to_string(layout.levels.size()) + ", " + std::to_string(layout.icons.size()) +
                    " and " + std::to_string(layout.anchors.size()));

    // The mascot, never placed yet: at the path's start.
    // The mascot's own object keeps unit scale: its x scale is the facing (1 or -1).
    SceneObject& plimoObject = scene.CreateObject("Plimo", &icons);
    if (!anchors.empty()) plimoObject.GetTransform().SetLocalPosition(anchors.front().position);
    SceneObject& skeletonObject = scene.CreateObject("Skeleton", &plimoObject.GetTransform());
    skeletonObject.GetTransform().SetLocalScale({PlimoScale, PlimoScale, 1});
    // Put together here and not with MakeSkeleton, which would lift the mascot into EffectsQueue
    // above every widget. He gets a UIRenderQueue and a front piece as depth layer instead.
    auto& skeleton = skeletonObject.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(LoadSkeleton(art, PlimoSkeleton));
    // Two folders feed one atlas, so the skeleton can use pictures from both.
    skeleton.SetAtlas(art.MakeAtlas(std::vector<std::string>{"Art/Plimo", "Art/Hats"}));
    auto& plimo = plimoObject.AddComponent<Plimo>();
    plimo.Skeleton = skeleton;
    plimo.Curve = path;
    plimo.UniqueAnimations = {"plimo_unique_wave", "plimo_unique_jump", "plimo_unique_look", "plimo_unique_dance"};
    plimo.UiSortOrder = &skeletonObject.AddComponent<UIRenderQueue>();
    // The front pieces share one depth, so the first can stand for them all.
    if (!frontPieces.empty()) plimo.DepthLayer = frontPieces.front();
    SkeletonAnimation& sparkles = MakeSkeleton(scene, plimoObject.GetTransform(), art, "map_tap_burst", "Particle");
    // The mascot's root is unscaled, so the sparkles' offset and size are scaled by hand: 190 *
    // 0.55 puts them 104.5 units above his origin.
    sparkles.GetTransform().SetLocalPosition({0, 190 * PlimoScale, 0});
    sparkles.GetTransform().SetLocalScale({PlimoScale, PlimoScale, 1});
    sparkles.StartAnimation = "animation";
    sparkles.StartLoop = true;
    plimo.Particle = sparkles.GetSceneObject();
    map.Plimo = plimo;

    // The bursts share the icons' parent because they are used with icons' local positions: the
    // page copies the tapped icon's position to TapAnim and passes the next icon's to
    // PlayOpenLevelAnimation.
    page.TapAnim = &MakeSkeleton(scene, icons, art, "map_tap_burst", "TapAnim");
    map.OpenLevelAnim = &MakeSkeleton(scene, icons, art, "map_unlock_burst", "OpenLevelAnim");

    auto& hints = pageObject.AddComponent<TapHintController>();
    page.TapHintController = hints;
    BuildHand(scene, icons, art, hints);

    SceneObject& cloudsObject = scene.CreateObject("Clouds", &content.GetTransform());
    auto& clouds = cloudsObject.AddComponent<CloudsController>();
    for (const LevelMapLayout::Cloud& c : layout.clouds) {
        // At depth 18 the clouds lie over the front pieces and under the HUD. Their positions are
        // used without inFrame, since they hang from the content and not from the icons frame.
        UISprite& cloud = MakeSprite(scene, cloudsObject.GetTransform(), atlas, c.sprite, "Cloud", c.position, HudDepth - 2);
        cloud.SetAlpha(0.9f);
        clouds.Clouds.emplace_back(cloud.GetTransform());
    }

    page.CoinsWidget = CoinsWidgetScene::Build(scene, content.GetTransform(), art, atlas, {800, 460}, HudDepth);

    UISprite& hats = MakeSprite(scene, content.GetTransform(), atlas, "hats_button", "HatsButton", {-880, 440}, HudDepth);
    hats.GetSceneObject().AddComponent<BoxCollider>().SetSize({200, 200, 0});
    hats.GetSceneObject().AddComponent<UIButton>();
    hats.GetSceneObject().AddComponent<ButtonSound>();
    page.HatsButton = &hats.GetSceneObject().AddComponent<orvanta::UIButtonSimple>();

    // Over the whole screen while the map is busy, so no button behind it takes a touch.
    SceneObject& disabler = scene.CreateObject("MapDisabler", &content.GetTransform());
    disabler.AddComponent<BoxCollider>().SetSize({4000, 2000, 0});
    disabler.SetActive(false);
    map.MapDisabler = disabler;
    // The page's tree is complete at this point; new children belong above this call so that they
    // are part of what it is given.
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
