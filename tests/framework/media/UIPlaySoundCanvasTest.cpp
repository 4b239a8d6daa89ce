/*
 * Checks which pointer event makes a UI element start its sound. The fixture builds a UI root with
 * a camera, an element with a collider and, if asked, an audio source. The tests send input at
 * screen positions and then count the "tick" starts that the audio side has recorded. After a
 * separate press or release a frame is stepped before counting, while a tap is counted directly.
 */
#include "framework/media/UIPlaySoundCanvas.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::AudioRecord;
using Trigger = orvanta::UIPlaySoundCanvas::Trigger;

namespace {
// A 200 x 200 element in the middle of the screen that plays "tick" on the given event.
struct Canvas {
    test::TestWorld world;
    orvanta::UIPlaySoundCanvas* sound = nullptr;

    explicit Canvas(Trigger trigger, bool withSource = true) {
        world.Audio();
        engine::Scene& scene = world.Scene();
        engine::SceneObject& root = scene.CreateObject("UI Root");
        root.AddComponent<engine::UIRoot>();
        root.AddComponent<engine::UICamera>();
        engine::SceneObject& element = scene.CreateObject("Element", &root.GetTransform());
        element.AddComponent<engine::UIWidget>().SetDimensions(200, 200);
        // Comes after SetDimensions, since the collider is fitted to the widget's size at this
        // point.
        element.AddComponent<engine::BoxCollider>().ResizeToWidget();
        sound = &element.AddComponent<orvanta::UIPlaySoundCanvas>();
        sound->trigger = trigger;
        if (withSource) {
            auto& source = element.AddComponent<engine::AudioSource>();
            // Otherwise the source could start "tick" by itself and be counted as a play before
            // any input.
            source.SetPlayOnAwake(false);
            // 800 zero samples in one channel at 8000 Hz make 0.1 seconds of silence.
            source.SetClip(std::make_shared<engine::AudioClip>("tick", 8000, 1,
                                                               std::vector<std::int16_t>(800)));
            sound->AudioSourceClick = &source;
        }
        world.StepFrames(1);
    }
    engine::Vector2 Centre() {
        return {world.Scene().GetScreen().Width() / 2.0f,
                world.Scene().GetScreen().Height() / 2.0f};
    }
    // Counts starts, not sounds still playing, so the number only grows: one press followed by a
    // release that plays nothing stays at 1.
    std::size_t Plays() { return world.Audio().Find(AudioRecord::Kind::Started, "tick").size(); }
};
} // namespace

TEST(UIPlaySoundCanvas, PlaysOnlyOnItsOwnEvent) {
    {
        Canvas press(Trigger::OnPress);
        press.world.Press(press.Centre());
        press.world.StepFrames(1);
        EXPECT_EQ(press.Plays(), 1u) << "pressing plays";
        press.world.Release(press.Centre());
        press.world.StepFrames(1);
        EXPECT_EQ(press.Plays(), 1u) << "the release and the click do not";
        EXPECT_TRUE(press.world.LogContains("Play sound"));
    }
    {
        // A fresh world, so its count starts at 0. The press alone must leave it there; the
        // release at the same point completes the click.
        Canvas click(Trigger::OnClick);
        click.world.Press(click.Centre());
        click.world.StepFrames(1);
        EXPECT_EQ(click.Plays(), 0u);
        click.world.Release(click.Centre());
        click.world.StepFrames(1);
        EXPECT_EQ(click.Plays(), 1u);
    }
    {
        Canvas release(Trigger::OnRelease);
        release.world.Tap(release.Centre());
        EXPECT_EQ(release.Plays(), 1u);
        // The point lies near a corner, outside the centred 200 x 200 square. The expected 1 is
        // left over from the first tap.
        release.world.Tap({5, 5});
        EXPECT_EQ(release.Plays(), 1u) << "a tap beside the element plays nothing";
    }
}

TEST(UIPlaySoundCanvas, WithoutASourceItSaysSo) {
    // AudioSourceClick stays null here, and the press within the tap is enough to reach the
    // missing source.
    Canvas none(Trigger::OnPress, false);
    none.world.Tap(none.Centre());
    EXPECT_TRUE(none.world.LogContains("UIPlaySoundCanvas has no AudioSourceClick to play"));
    EXPECT_FALSE(none.world.LogContains("Play sound"));
}
