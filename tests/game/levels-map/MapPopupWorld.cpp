/*
 * Builds bare map popups in code and opens them on a page of a running game application. The
 * constructor makes the page and one template for each popup, then loads the scene and lets two
 * seconds pass; after that a test opens a popup, which is made from its template by the page and
 * gets its cancel button wired. Both templates start from the same frame of veil, card and cancel
 * button and hang their own parts on the card.
 */
#include "tests/game/levels-map/MapPopupWorld.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "framework/application/EntryPointBase.h"
#include "framework/layout/Scaler.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "game/levels-map/HatsPopup.h"
#include "game/levels-map/RewardPopup.h"

#include <gtest/gtest.h>

namespace mappopuptest {

namespace {
using namespace engine;

// Adds nothing to PageBase, whose own behaviour is enough to host popups.
class StartPage final : public orvanta::PageBase {};

SceneObject& Child(SceneObject& parent, const char* name) {
    return parent.GetScene().CreateObject(name, &parent.GetTransform());
}

// Each hat entry begins with a comma because the list is pasted straight after the "default" skin:
// i = 1 gives ,"1": {"hat": ...} with the sprite "hat_1". The default skin has no entry for the
// hat slot, so a hat needs one of the numbered skins.
std::string SkeletonJson() {
    std::string hats;
    for (int i = 1; i <= 15; ++i)
        hats += ",\"" + std::to_string(i) + "\": {\"hat\": {\"hat\": {\"sprite\": \"hat_" +
                std::to_string(i) + "\", \"y\": 150, \"width\": 100, \"height\": 60}}}";
    // "new_hat" takes the box away at 0.3 s with a null attachment, while the animation itself
    // runs on to 1.5 s.
    return R"({"name": "hats_fixture",
      "bones": [{"name": "root"}, {"name": "box", "parent": "root"}, {"name": "plimo", "parent": "root"}],
      "slots": [{"name": "plimo", "bone": "plimo", "attachment": "plimo"},
                {"name": "hat", "bone": "plimo", "attachment": "hat"},
                {"name": "box", "bone": "box", "attachment": "box"}],
      "skins": {"default": {"plimo": {"plimo": {"sprite": "plimo", "width": 200, "height": 200}},
                            "box": {"box": {"sprite": "box", "width": 240, "height": 240}}})" +
           hats + R"(},
      "animations": {
        "new_hat_box_idle": {"duration": 1, "bones": {"box": {"rotate": [[0, 0], [0.5, 5], [1, 0]]}}},
        "new_hat": {"duration": 1.5, "slots": {"box": {"attachment": [[0, "box"], [0.3, null]]}}},
        "new_hat_idle": {"duration": 2, "bones": {"plimo": {"translate": [[0, [0, 0]], [1, [0, 6]], [2, [0, 0]]]}}}
      }})";
}

// The card and what every map popup shares; answers the card.
template <class P> SceneObject& Frame(SceneObject& root, P& popup) {
    root.AddComponent<UIPanel>().SetDepth(50);
    SceneObject& veil = Child(root, "Background");
    // Half transparent, and much larger than the 1920 x 1080 screen, so no edge of the veil comes
    // into view.
    auto& veilWidget = veil.AddComponent<UIWidget>();
    veilWidget.SetColor({0.1f, 0.1f, 0.1f, 0.5f});
    veilWidget.SetDimensions(4000, 4000);
    popup.Background = &veilWidget;
    SceneObject& card = Child(root, "PopUpWidget");
    auto& cardWidget = card.AddComponent<UIWidget>();
    cardWidget.SetDimensions(1000, 800);
    cardWidget.SetDepth(1);
    popup.PopUpWidget = &cardWidget;
    popup.Scaler = &card.AddComponent<orvanta::Scaler>();
    SceneObject& cancel = Child(card, "CancelButton");
    // On the 1000 x 800 card, the 100 x 100 button covers x 400 to 500 and y 300 to 400, which is
    // exactly the top right corner.
    cancel.GetTransform().SetLocalPosition({450, 350, 0});
    cancel.AddComponent<UIWidget>().SetDimensions(100, 100);
    // The collider takes its size from the widget beside it, so the widget has to have its
    // dimensions first.
    cancel.AddComponent<BoxCollider>().ResizeToWidget();
    popup.CancelButton = &cancel.AddComponent<orvanta::UIButtonSimple>();
    return card;
}

// The skeleton and the clip are parsed once, here, and captured by the builder, so opening the
// popup again does not parse them again.
std::shared_ptr<Prefab> HatsTemplate(Log& log) {
    const std::string json = SkeletonJson();
    auto data = SkeletonData::Parse(std::string_view(json), log, "hats fixture");
    FieldRegistry fields;
    auto clip = AnimationClip::Parse(
        std::string_view(R"({"name": "bar_in", "tracks": [{"property": "position", "keys": [[0, [0, -80]], [0.4, [0, 0]]]}]})"),
        fields, log, "bar clip");
    return Prefab::Create("HatsPopup", [data, clip](SceneObject& root) {
        auto& popup = root.AddComponent<game::HatsPopup>();
        SceneObject& card = Frame(root, popup);
        SceneObject& skeleton = Child(card, "Skeleton");
        // With the card at 0.703, these 50 units are about 35 pixels above the middle of the
        // screen: 540 + 35 = 575, the y of BoxOnScreen.
        skeleton.GetTransform().SetLocalPosition({0, 50, 0});
        auto& animation = skeleton.AddComponent<SkeletonAnimation>();
        animation.SetSkeletonData(data);
        popup.Skeleton = &animation;
        auto& collider = skeleton.AddComponent<BoxCollider>();
        collider.SetSize({400, 400, 0});
        popup.SkeletonCollider = &collider;
        popup.SkeletonButton = &skeleton.AddComponent<orvanta::UIButtonSimple>();

        // The offset of -300 is on a parent of the bar because the "bar_in" clip writes the bar's
        // own position, from y -80 to 0. Set on the bar itself, the offset would be overwritten by
        // the clip.
        SceneObject& place = Child(card, "Progress");
        place.GetTransform().SetLocalPosition({0, -300, 0});
        SceneObject& bar = Child(place, "ProgressBar");
        auto& progress = bar.AddComponent<UIProgressBar>();
        auto& back = Child(bar, "Back").AddComponent<UIWidget>();
        back.SetDimensions(600, 60);
        // Back and fill share a left pivot, so they start at the same edge and a shorter fill
        // loses length on its right.
        back.SetPivot(UIPivot::Left);
        auto& fill = Child(bar, "Fill").AddComponent<UIWidget>();
        fill.SetDimensions(600, 60);
        fill.SetPivot(UIPivot::Left);
        progress.SetBackground(&back);
        progress.SetForeground(&fill);
        popup.ProgressBar = &progress;
        popup.ProgressLabel = &Child(bar, "Label").AddComponent<UILabel>();
        popup.ProgressLabelMask = &Child(bar, "LabelMask").AddComponent<UILabel>();
        auto& player = bar.AddComponent<ClipPlayer>();
        // The clip waits until it is started by code, so merely activating the bar does not play
        // it.
        player.PlayAutomatically = false;
        player.AddClip(clip);
        popup.ProgressBarAnimation = &player;
        popup.SmallBox = &Child(bar, "SmallBox");
        bar.SetActive(false);
    });
}

// The badge gets no sprite and the view no texture here, so whatever a test finds in them was put
// there by the popup's own methods.
std::shared_ptr<Prefab> RewardTemplate() {
    return Prefab::Create("RewardPopup", [](SceneObject& root) {
        auto& popup = root.AddComponent<game::RewardPopup>();
        SceneObject& card = Frame(root, popup);
        auto& badge = Child(card, "Badge").AddComponent<UISprite>();
        badge.SetDimensions(200, 200);
        popup.Badge = &badge;
        auto& view = Child(card, "PlimoView").AddComponent<UITexture>();
        view.SetDimensions(500, 500);
        popup.PlimoView = &view;
    });
}
} // namespace

MapPopupWorld::MapPopupWorld()
    : GameWorld({"pop_up_in", "box_in", "box_open", "menu_music", "level_done", "test_music"},
                Root::Ui) {
    Scene& scene = world.Scene();
    // Set before the scene loads, since the card's scale follows from the screen size.
    scene.GetScreen().SetSize(1920, 1080);
    SceneObject& appObject = app->GetSceneObject();
    page = &Child(appObject, "Map").AddComponent<StartPage>();
    // The application has to know its first page before the load below starts it.
    app->StartPage = page;
    hatsTemplate = HatsTemplate(world.Log());
    rewardTemplate = RewardTemplate();
    scene.Load();
    world.StepSeconds(2);
}

namespace {
// P has to be the component that the template's builder adds to the root, because the page's
// answer is cast to it.
template <class P> P& Open(orvanta::PageBase& page, const Prefab& templ) {
    auto* popup = dynamic_cast<P*>(page.CreateSimpleImagePopUp(&templ));
    EXPECT_NE(popup, nullptr);
    // The template gives the button no handler, so each opened popup gets one here. It looks up
    // the navigation controller at the moment of the click and does nothing if there is none.
    popup->CancelButton->Click.Add([](orvanta::UIButtonSimpleBase*, const EventArgs&) {
        if (auto& navigation = orvanta::EntryPointBase::NavigationController) navigation->GoBack();
    });
    return *popup;
}
} // namespace

game::HatsPopup& MapPopupWorld::OpenHats() {
    return Open<game::HatsPopup>(*page, *hatsTemplate);
}

game::RewardPopup& MapPopupWorld::OpenReward() {
    return Open<game::RewardPopup>(*page, *rewardTemplate);
}

} // namespace mappopuptest
