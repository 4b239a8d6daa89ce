#include "game/scene/SortingPageScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "framework/hand-hint/DragHandHint.h"
#include "framework/hand-hint/HandAnimatorAssets.h"
#include "framework/input/PointerManipulationReporter.h"
#include "framework/layout/Scaler.h"
#include "framework/pages/UIButtonGoBack.h"
#include "game/controllers/DragHintController.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/sorting-core/CorrectAnswerBurst.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "game/sorting-core/SortingPageBase.h"

#include <memory>

namespace game {

using namespace engine;

namespace {
// Larger than any screen: the reporter's clip only decides which touches count, and every
// touch on the screen belongs to the page. The panel holds no pictures, so nothing is cut.
constexpr Vector2 TouchAreaSize{100000, 100000};
// The pointing hand in layout units (its fingertip is the point it shows).
constexpr Vector2 HandSize{180, 225};
} // namespace

SceneObject& SortingPageScene::Equip(Scene& scene, SceneObject& pageObject, SortingPageBase& page,
                                     const SceneArt& art) {
    SceneObject& content = SceneKit::MakeScaledContent(scene, pageObject, "Content");
    page.Scaler = content.GetComponent<orvanta::Scaler>();
    page.ItemsContainer = scene.CreateObject("Items", &content.GetTransform()).GetTransform();

    SceneObject& touch = scene.CreateObject("Touch", &pageObject.GetTransform());
    auto& touchPanel = touch.AddComponent<UIPanel>();
    touchPanel.SetClipping(UIClipping::HardClip);
    touchPanel.SetBaseClipRegion({0, 0}, TouchAreaSize);
    page.ManipulationReporter = &touch.AddComponent<orvanta::PointerManipulationReporter>();

    auto& hints =
        scene.CreateObject("Hints", &pageObject.GetTransform()).AddComponent<DragHintController>();
    // The hint places and moves its parent, the hand's root, in the items' frame.
    SceneObject& handRoot = scene.CreateObject("Hand", &content.GetTransform());
    // Skeleton items draw at their own sorting orders, above the toolkit's 0: the hand keeps
    // above them (and the carried item) in a panel of its own.
    handRoot.AddComponent<UIPanel>().SetSortingOrder(HandDepth);
    SceneObject& hand = scene.CreateObject("HandHint", &handRoot.GetTransform());
    auto& picture = hand.AddComponent<UITexture>();
    picture.SetSvg(art.textures, art.Path(orvanta::HandAnimatorAssets::HandPicture));
    picture.SetDimensions(HandSize.x, HandSize.y);
    picture.SetPivot(UIPivot::Top);
    picture.SetDepth(HandDepth);
    picture.SetAlpha(0);
    hand.AddComponent<Animator>().SetController(
        orvanta::HandAnimatorAssets::Load(art.resources, "drag_hand", *art.log));
    hints.DragHandHint = &hand.AddComponent<orvanta::DragHandHint>();
    page.HintController = hints;

    if (auto data = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate =
            CorrectAnswerBurst::MakeTemplate(
                data, art.particles ? art.particles : art.MakeAtlas(CorrectAnswerBurst::AtlasFolder));

    auto& home = SceneKit::MakeCornerButton<orvanta::UIButtonGoBack>(
        scene, pageObject, art, "Home", "home", orvanta::Position::LeftTop);
    page.HomeButton = home.GetSceneObject();
    page.SortingGameTasksManager = std::make_shared<SortingGameTasksManager>();
    page.ActivityFinishTemplate = art.activityFinish;
    return content;
}

} // namespace game
