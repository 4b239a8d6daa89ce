#include "game/scene/ActivityFinishScene.h"
#include "game/scene/SceneKit.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/BoxCollider.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/scene/SceneArt.h"
#include "game/sorting-core/ActivityFinish.h"

#include <string>
#include <vector>

namespace game {

namespace {
// The ride skeleton is drawn around its origin; the box covers the mascot and its vehicle.
constexpr engine::Vector3 TapBoxSize{460, 560, 1};
} // namespace

std::shared_ptr<const engine::Prefab> ActivityFinishScene::Build(const SceneArt& art,
                                                                 std::shared_ptr<engine::Atlas>* atlasOut) {
    auto data = engine::SkeletonData::LoadFile(art.Path(SkeletonPath), *art.log);
    auto atlas = art.MakeAtlas(std::vector<std::string>{PartsFolder, MascotFolder, HatsFolder});
    // The mascot sways up to about 1.07 times its size on the ride: packed once with room for
    // it, the swaying scales quads instead of packing again.
    atlas->SetZoom(1.1f);
    if (atlasOut) *atlasOut = atlas;
    return MakeTemplate(std::move(data), std::move(atlas));
}

std::shared_ptr<const engine::Prefab>
ActivityFinishScene::MakeTemplate(std::shared_ptr<const engine::SkeletonData> data,
                                  std::shared_ptr<engine::Atlas> atlas) {
    return engine::Prefab::Create("ActivityFinish", [data, atlas](engine::SceneObject& root) {
        engine::Scene& scene = root.GetScene();
        engine::SceneObject& plimo = scene.CreateObject("Plimo", &root.GetTransform());
        auto& skeleton = plimo.AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(data);
        skeleton.SetAtlas(atlas);
        skeleton.SetSortingOrder(SortingOrder);
        auto& box = plimo.AddComponent<engine::BoxCollider>();
        box.SetSize(TapBoxSize);
        auto& finish = root.AddComponent<ActivityFinish>();
        finish.Skeleton = skeleton;
        finish.Button = plimo.AddComponent<orvanta::UIButtonSimple>();
        SceneKit::ListPageArt(root);
    });
}

} // namespace game
