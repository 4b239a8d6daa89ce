/*
 * Fits a sorting page with the equipment it shares with the others and fills in the page's fields
 * that point to it. Equip creates the scaled content first, then hangs the items, the hand and the
 * progress bar under it, while the touch area, the hint controller and the home button sit
 * directly under the page object. The progress bar receives prefabs for its stars and segments
 * instead of finished ones. PlaceProgressBar and LeaveOutProgressBar change the bar that Equip
 * made, so they have an effect only after it.
 */
#include "game/scene/SortingPageScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/hand-hint/DragHandHint.h"
#include "framework/hand-hint/HandAnimatorAssets.h"
#include "framework/input/PointerManipulationReporter.h"
#include "framework/layout/Scaler.h"
#include "framework/media/MediaPlayerBase.h"
#include "framework/pages/UIButtonGoBack.h"
#include "framework/progress-tools/ProgressBar.h"
#include "framework/progress-tools/ProgressSegment.h"
#include "framework/progress-tools/ProgressStar.h"
#include "game/application/Application.h"
#include "game/controllers/DragHintController.h"
#include "game/options/OptionsProvider.h"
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
constexpr const char* ProgressAtlas = "Art/Progress";
constexpr Vector2 StarSize{90, 90};
constexpr float SegmentHeight = 20;

// Stars along the bottom edge, below most pages' targets; a page may place them elsewhere.
void MakeProgressBar(Scene& scene, SceneObject& content, SortingPageBase& page,
                     const SceneArt& art) {
    SceneObject& object = scene.CreateObject("Progress", &content.GetTransform());
    auto& bar = object.AddComponent<orvanta::ProgressBar>();
    bar.Layout = orvanta::ProgressBarLayout::BottomOfScreen;
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(ProgressAtlas);
    // Shared by both templates below, which copy it. It holds the atlas by shared pointer but the
    // scene by reference, so the scene must outlive any use of the templates.
    auto sprite = [&scene, atlas](SceneObject& parent, const char* name,
                                  const char* spriteName) -> UISprite& {
        auto& s = scene.CreateObject(name, &parent.GetTransform()).AddComponent<UISprite>();
        s.SetAtlas(atlas);
        s.SetSpriteName(spriteName);
        return s;
    };
    // Loaded once here and captured by the star template, so its stars share one controller.
    std::shared_ptr<const AnimatorController> zoom =
        orvanta::HandAnimatorAssets::LoadFrom(art.resources, "Clips/Progress", "star", *art.log);
    bar.ProgressItemTemplate = Prefab::Create("Progress Star", [sprite, zoom](SceneObject& root) {
        auto& back = sprite(root, "Background", orvanta::ProgressStar::EmptySprite);
        back.SetDimensions(StarSize.x, StarSize.y);
        auto& front = sprite(root, "Foreground", "markedStar");
        front.SetDimensions(StarSize.x, StarSize.y);
        root.AddComponent<Animator>().SetController(zoom);
        // The sound is heard only while the game's sounds are on.
        auto& sound = root.AddComponent<AudioSource>();
        sound.SetPlayOnAwake(false);
        const Application* app = Application::Get();
        // A missing application or missing options counts as sounds on. The clip still needs a
        // media player that is not muted; otherwise the star gets an audio source without a clip
        // and stays silent.
        const bool sounds = !app || !app->AppOptions || app->AppOptions->GetPlaySounds();
        if (auto player = orvanta::EntryPointBase::MediaPlayer;
            sounds && player && !player->GetIsMuted())
            sound.SetClip(player->LoadAudioClip("Sounds/star_in"));
        auto& star = root.AddComponent<orvanta::ProgressStar>();
        star.Background = back;
        star.Foreground = front;
    });
    // Only the heights are fixed here, at 20 units for both pictures, so the track and its fill
    // cover the same band.
    bar.ProgressSegmentTemplate = Prefab::Create("Progress Segment", [sprite](SceneObject& root) {
        auto& track = sprite(root, "Unmarked", "progress_track");
        track.SetHeight(SegmentHeight);
        auto& fill = sprite(root, "Marked", "progress_fill");
        fill.SetHeight(SegmentHeight);
        // Anchored at its left edge, the fill grows to the right when its width changes, instead
        // of spreading from the middle.
        fill.SetPivot(UIPivot::Left);
        auto& segment = root.AddComponent<orvanta::ProgressSegment>();
        segment.Unmarked = track;
        segment.Marked = fill;
    });
    page.ProgressBar = bar;
}
} // namespace

// The reference is cleared along with the object, so a later PlaceProgressBar finds no bar and
// returns. Calling this twice is harmless for the same reason.
void SortingPageScene::LeaveOutProgressBar(SortingPageBase& page) {
    if (page.ProgressBar) page.GetScene().DestroyImmediate(page.ProgressBar->GetSceneObject());
    page.ProgressBar.Reset();
}

// Overwrites every placement value at once, so fields that the caller leaves alone go back to the
// defaults of ProgressBarPlace: bottom edge, anchor 0.5, scale 1, depth 36.
void SortingPageScene::PlaceProgressBar(SortingPageBase& page, const ProgressBarPlace& place) {
    orvanta::ProgressBarBase* bar = page.ProgressBar.Get();
    if (!bar) return;
    bar->Layout = place.Layout;
    bar->XScreenAnchor = place.XScreenAnchor;
    bar->GetTransform().SetLocalScale({place.Scale, place.Scale, 1});
    // The page holds the bar by its base type, which has to be cast to reach the item depth;
    // another kind of bar keeps its own depth.
    if (auto* toolkit = dynamic_cast<orvanta::ProgressBar*>(bar)) toolkit->ItemDepth = place.Depth;
    bar->GetTransform().SetLocalPosition({place.Position.x, place.Position.y, 0});
}

// Call it once while building a page. The returned content is the parent for the game's own
// objects; those the player sorts go into the Items container made here.
SceneObject& SortingPageScene::Equip(Scene& scene, SceneObject& pageObject, SortingPageBase& page,
                                     const SceneArt& art) {
    SceneObject& content = SceneKit::MakeScaledContent(scene, pageObject, "Content");
    // MakeScaledContent has just added this component to the same object, so the lookup finds it.
    page.Scaler = content.GetComponent<orvanta::Scaler>();
    page.ItemsContainer = scene.CreateObject("Items", &content.GetTransform()).GetTransform();

    SceneObject& touch = scene.CreateObject("Touch", &pageObject.GetTransform());
    auto& touchPanel = touch.AddComponent<UIPanel>();
    touchPanel.SetClipping(UIClipping::HardClip);
    // The region is centred on the touch object and reaches 50000 units to each side.
    touchPanel.SetBaseClipRegion({0, 0}, TouchAreaSize);
    page.ManipulationReporter = &touch.AddComponent<orvanta::PointerManipulationReporter>();

    auto& hints =
        scene.CreateObject("Hints", &pageObject.GetTransform()).AddComponent<DragHintController>();
    // The hint places and moves its parent, the hand's root, in the items' frame.
    SceneObject& handRoot = scene.CreateObject("Hand", &content.GetTransform());
    // Skeleton items draw at their own sorting orders, above the toolkit's 0: the hand keeps
    // above them (and the carried item) in a panel of its own.
    handRoot.AddComponent<UIPanel>().SetSortingOrder(HandDepth);
    // The picture and its animator sit on a child of the root, so the clips can animate the hand
    // while the hint moves the root underneath.
    SceneObject& hand = scene.CreateObject("HandHint", &handRoot.GetTransform());
    auto& picture = hand.AddComponent<UITexture>();
    picture.SetSvg(art.textures, art.Path(orvanta::HandAnimatorAssets::HandPicture));
    picture.SetDimensions(HandSize.x, HandSize.y);
    // The pivot puts the middle of the picture's top edge, where the fingertip is, on the object's
    // origin, so placing the hand at a point makes it point there.
    picture.SetPivot(UIPivot::Top);
    picture.SetDepth(HandDepth);
    // The hand starts invisible, so it does not show on the page before a hint is played.
    picture.SetAlpha(0);
    hand.AddComponent<Animator>().SetController(
        orvanta::HandAnimatorAssets::Load(art.resources, "drag_hand", *art.log));
    hints.DragHandHint = &hand.AddComponent<orvanta::DragHandHint>();
    page.HintController = hints;

    // Without the skeleton data the page's burst template stays unset. The shared particle atlas
    // is preferred, and a separate one is made only when there is none.
    if (auto data = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate =
            CorrectAnswerBurst::MakeTemplate(
                data, art.particles ? art.particles : art.MakeAtlas(CorrectAnswerBurst::AtlasFolder));

    auto& home = SceneKit::MakeCornerButton<orvanta::UIButtonGoBack>(
        scene, pageObject, art, "Home", "home", orvanta::Position::LeftTop);
    page.HomeButton = home.GetSceneObject();
    // Each page gets a new tasks manager, so no task state carries over from another page.
    page.SortingGameTasksManager = std::make_shared<SortingGameTasksManager>();
    // Both may be null, in which case the page has no celebration template or no atlas to prepare
    // for it.
    page.ActivityFinishTemplate = art.activityFinish;
    page.ActivityFinishAtlas = art.activityFinishAtlas;
    MakeProgressBar(scene, content, page, art);
    return content;
}

} // namespace game
