/*
 * Turns a request into scene objects, by the skeleton path when a skeleton name is set and by the
 * clip path otherwise. Both check the name and then the JSON file before creating an object, so a
 * false return leaves the scene as it was. The skeleton path picks a skin and an animation, poses
 * once and scales the object from the posed bounds. The clip path builds a tree of cards that
 * mirrors the track paths, then adds a player and a ClipLooper that restarts it.
 */
#include "app/preview/AssetPreview.h"

#include "app/preview/ClipLooper.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace app::preview {

namespace {
// The share of the screen's height the asset is fitted into.
constexpr float FitShare = 0.7f;

// Refuses empty names, both kinds of slash and ".." anywhere, so "a.b" passes but "a..b" fails. It
// has to run before the name is joined to a folder.
bool ValidName(const std::string& name, engine::Log& log) {
    // Names address files under the resources folder: no way out of it.
    const bool ok = !name.empty() && name.find("..") == std::string::npos &&
                    name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
    if (!ok) log.Error("preview: \"" + name + "\" is not an asset name (no folders, no \"..\")");
    return ok;
}
} // namespace

bool AssetPreview::Build(engine::Scene& scene, const PreviewRequest& request,
                         const std::string& resources, engine::Log& log) {
    // A request naming both assets shows the skeleton and ignores the clip. With neither named,
    // BuildClip gets the empty name and ValidName refuses it with a log line.
    if (!request.skeleton.empty()) return BuildSkeleton(scene, request, resources, log);
    return BuildClip(scene, request, resources, log);
}

bool AssetPreview::BuildSkeleton(engine::Scene& scene, const PreviewRequest& request,
                                 const std::string& resources, engine::Log& log) {
    if (!ValidName(request.skeleton, log)) return false;
    const std::filesystem::path folder = std::filesystem::path(resources) / "Skeletons";
    const std::string file = (folder / (request.skeleton + ".json")).string();
    if (!std::filesystem::exists(file)) {
        log.Error("preview: no skeleton " + file);
        return false;
    }
    auto data = engine::SkeletonData::LoadFile(file, log);
    // The skeleton's own parts first; the mascot's parts and hats are shared by every mascot
    // skeleton, so they come along (a name in the skeleton's own folder wins).
    std::vector<std::string> folders;
    for (const std::filesystem::path& f :
         {folder / request.skeleton, std::filesystem::path(resources) / "Art" / "Plimo",
          std::filesystem::path(resources) / "Art" / "Hats"})
        if (std::filesystem::is_directory(f)) folders.push_back(f.string());
    // When none of the three folders exists, the skeleton's own path goes in anyway, so the atlas
    // never gets an empty list.
    if (folders.empty()) folders.push_back((folder / request.skeleton).string());
    auto atlas =
        std::make_shared<engine::Atlas>(folders, std::make_shared<engine::DiskFileSource>(), log);

    engine::SceneObject& object = scene.CreateObject(request.skeleton);
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(data);
    skeleton.SetAtlas(atlas);
    std::string skin = request.skin;
    // Without a requested skin, the first one not called "default" is taken: "default", "1", "2"
    // gives "1". If there is no other, the name stays empty and SetSkin is not called.
    if (skin.empty())
        for (const auto& s : data->GetSkins())
            if (s.name != "default") {
                skin = s.name;
                break;
            }
    if (!skin.empty()) skeleton.SetSkin(skin);
    std::string animation = request.animation;
    if (animation.empty() && !data->GetAnimations().empty())
        animation = data->GetAnimations().front().name;
    if (!animation.empty()) skeleton.SetAnimation(0, animation, true);
    // Fit the animation's first pose: it may show parts the setup pose hides.
    skeleton.UpdatePose();

    // Fit those bounds into the screen.
    if (engine::Rect bounds; skeleton.TryGetPoseBounds(bounds) && bounds.width > 0 &&
                             bounds.height > 0) {
        const auto& screen = scene.GetScreen();
        // FitShare limits the width as well as the height, and the tighter limit wins. On a 1920 x
        // 1080 screen, bounds of 400 x 600 give min(756 / 600, 1344 / 400) = 1.26. The check above
        // keeps zero sizes out of these divisions.
        const float scale = std::min(FitShare * static_cast<float>(screen.Height()) / bounds.height,
                                     FitShare * static_cast<float>(screen.Width()) / bounds.width);
        const engine::Vector2 centre = bounds.Center();
        object.GetTransform().SetLocalScale({scale, scale, 1});
        // The bounds are in unscaled units, so the centre is multiplied by the scale before it is
        // moved to the origin: a centre at y 300 with scale 1.26 needs y -378.
        object.GetTransform().SetLocalPosition({-centre.x * scale, -centre.y * scale, 0});
    }
    log.Info("preview: skeleton " + request.skeleton + (skin.empty() ? "" : ", skin " + skin) +
             (animation.empty() ? "" : ", animation " + animation));
    return true;
}

bool AssetPreview::BuildClip(engine::Scene& scene, const PreviewRequest& request,
                             const std::string& resources, engine::Log& log) {
    if (!ValidName(request.clip, log)) return false;
    const std::string file =
        (std::filesystem::path(resources) / "Clips" / (request.clip + ".json")).string();
    if (!std::filesystem::exists(file)) {
        log.Error("preview: no clip " + file);
        return false;
    }
    engine::FieldRegistry fields;
    auto clip = engine::AnimationClip::LoadFile(file, fields, log);
    auto atlas =
        std::make_shared<engine::Atlas>((std::filesystem::path(resources) / "Preview").string(),
                                        std::make_shared<engine::DiskFileSource>(), log);

    // A card on a panel stands in for the clip's object; every path the clip names gets a
    // smaller card of its own, so each track has something to move.
    engine::SceneObject& root = scene.CreateObject("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::SceneObject& panel = scene.CreateObject("Panel", &root.GetTransform());
    panel.AddComponent<engine::UIPanel>();
    // 1920 x 1080 gives a main card of 324, and path cards of 129.6 at 0.4 of that.
    const float size =
        0.3f * static_cast<float>(std::min(scene.GetScreen().Width(), scene.GetScreen().Height()));
    engine::SceneObject& target = scene.CreateObject(request.clip, &panel.GetTransform());
    auto card = [&](engine::SceneObject& o, float side, int depth) {
        auto& s = o.AddComponent<engine::UISprite>();
        s.SetAtlas(atlas);
        s.SetSpriteName("preview_card");
        s.SetDimensions(side, side);
        s.SetDepth(depth);
    };
    card(target, size, 0);
    for (const auto& track : clip->GetTracks()) {
        // A track with an empty path gets no extra card. A path that already exists is skipped
        // too: after "a/b" has made both cards, a later "a" is found here.
        if (track.path.empty() || target.GetTransform().Find(track.path)) continue;
        engine::Transform* parent = &target.GetTransform();
        std::string rest = track.path;
        int depth = 1;
        while (!rest.empty()) {
            // Takes one name off the front per pass. "a/b" gives "a" and leaves "b"; then no slash
            // is found, substr takes all of "b" and the empty rest ends the loop.
            const auto slash = rest.find('/');
            const std::string name = rest.substr(0, slash);
            rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
            engine::Transform* child = parent->Find(name);
            // Existing steps are reused, so "a/c" after "a/b" adds only "c" under the same "a". A
            // second "a" would leave tracks sharing that prefix on different objects.
            if (!child) {
                engine::SceneObject& o = scene.CreateObject(name, parent);
                card(o, size * 0.4f, depth);
                child = &o.GetTransform();
            }
            parent = child;
            // Counts reused levels as well, so a card's depth follows its place in the path: "b"
            // in "a/b" gets 2.
            ++depth;
        }
    }
    auto& player = target.AddComponent<engine::ClipPlayer>();
    player.AddClip(clip);
    auto& looper = target.AddComponent<ClipLooper>();
    // The looper does nothing until this reference is set.
    looper.Player = engine::Ref<engine::ClipPlayer>(player);
    log.Info("preview: clip " + clip->GetName());
    return true;
}

} // namespace app::preview
