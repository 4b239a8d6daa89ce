// Hold-to-unlock buttons and their countdown balloon, driven by scripted pointers the way
// small children use a tablet.
#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "framework/application/EntryPointBase.h"
#include "framework/child-lock/UIChildLockBannerBalloon.h"
#include "framework/pages/UIButtonLockable.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::Vector2;
using orvanta::UIButtonLockable;
using orvanta::UIButtonLockableBase;
using orvanta::UIChildLockBannerBalloon;

namespace {

// Builds the balloon in code, so the tests need no asset. Seconds and Suffix hang under Text, so a
// turn given to Text carries both sprites along, while Background, its sibling, is left alone. The
// component finds its parts through the four pointers set at the end.
std::shared_ptr<engine::Prefab> BalloonTemplate() {
    return engine::Prefab::Create("Balloon", [](engine::SceneObject& root) {
        engine::Scene& scene = root.GetScene();
        root.AddComponent<engine::UIPanel>();
        auto& balloon = root.AddComponent<UIChildLockBannerBalloon>();
        engine::SceneObject& background = scene.CreateObject("Background", &root.GetTransform());
        engine::SceneObject& text = scene.CreateObject("Text", &root.GetTransform());
        auto& seconds =
            scene.CreateObject("Seconds", &text.GetTransform()).AddComponent<engine::UISprite>();
        auto& suffix =
            scene.CreateObject("Suffix", &text.GetTransform()).AddComponent<engine::UISprite>();
        balloon.Background = &background.GetTransform();
        balloon.Text = &text.GetTransform();
        balloon.Seconds = &seconds;
        balloon.Suffix = &suffix;
    });
}

struct Button {
    UIButtonLockable* button = nullptr;
    int clicks = 0;
    engine::Subscription counter;
};

// A 1920 x 1080 screen with two child-locked buttons, 150 across: A in the lower right,
// B in the upper left.
struct ChildLock : ::testing::Test {
    test::TestWorld world;
    std::shared_ptr<engine::Prefab> balloon = BalloonTemplate();
    engine::SceneObject& root = world.Scene().CreateObject("UI Root");
    Button a, b;
    // Screen points: centre of A, of B, and somewhere on neither.
    Vector2 onA{960 + 600, 540 - 300}, onB{960 - 600, 540 + 300}, elsewhere{960, 540};

    ChildLock() {
        // The registry outlives a single test, so it is emptied before any button exists and again
        // in the destructor, whose body runs while the world is still there.
        orvanta::EntryPointBase::ResetRegistry();
        root.AddComponent<engine::UIRoot>();
        root.AddComponent<engine::UICamera>();
        Make(a, "A", {600, -300});
        Make(b, "B", {-600, 300});
        world.StepFrames(1);
    }
    ~ChildLock() override { orvanta::EntryPointBase::ResetRegistry(); }

    // Sprite and collider have the same size and share the object's centre, so the edges lie 75
    // from it; the positions tested further down rely on that. The click handler keeps a reference
    // to into, which therefore has to outlive the subscription and stay in place, as the fixture's
    // a and b do.
    void Make(Button& into, const char* name, engine::Vector3 at) {
        engine::SceneObject& o = world.Scene().CreateObject(name, &root.GetTransform());
        o.GetTransform().SetLocalPosition(at);
        o.AddComponent<engine::UISprite>().SetDimensions(150, 150);
        o.AddComponent<engine::BoxCollider>().SetSize({150, 150, 0});
        into.button = &o.AddComponent<UIButtonLockable>();
        into.button->UseChildLock = true;
        into.button->ChildLockTemplate = balloon;
        into.counter = into.button->Click.Subscribe(
            [&into](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { ++into.clicks; });
    }

    // The banner is shared by the lockable buttons, so no button is passed in. The result is null
    // when there is no banner and also when it is of another type.
    UIChildLockBannerBalloon* Balloon() const {
        return dynamic_cast<UIChildLockBannerBalloon*>(UIButtonLockableBase::CurrentBanner());
    }
    float ScaleOf(const Button& x) const { return x.button->GetTransform().GetLocalScale().x; }
    // Holds one finger on a point for a while, then lifts it.
    void Hold(Vector2 at, double seconds, int finger = 0) {
        world.Press(at, finger);
        world.StepSeconds(seconds);
        world.Release(at, finger);
        // One frame for the button to react to the lift before the caller checks anything.
        world.StepFrames(1);
    }
};

TEST_F(ChildLock, OnlyASteadyHoldOfTwoSecondsFiresAndOnlyOnce) {
    struct Case {
        double seconds;
        int clicks;
    };
    // 1.9 and 2.05 close in on the two-second limit from both sides. The five-second hold would
    // fit two more clicks if the count started again after firing.
    for (const Case c : {Case{0.1, 0}, Case{1.9, 0}, Case{2.05, 1}, Case{5.0, 1}}) {
        a.clicks = 0;
        Hold(onA, c.seconds);
        EXPECT_EQ(a.clicks, c.clicks) << "held " << c.seconds << " s";
        world.StepSeconds(3); // let any balloon go
    }
}

TEST_F(ChildLock, TheClickComesWhileTheFingerIsStillDownAndTheBalloonGoesAtOnce) {
    world.Press(onA);
    world.StepSeconds(1.0);
    ASSERT_NE(Balloon(), nullptr);
    // 2.1 seconds in total, just past the limit, with the finger still down.
    world.StepSeconds(1.1);
    EXPECT_EQ(a.clicks, 1);
    world.StepFrames(1);
    EXPECT_EQ(Balloon(), nullptr);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.0f) << "the button gets its size back";
    // The click has already been given, so the lift must not add one.
    world.Release(onA);
    world.StepFrames(1);
    EXPECT_EQ(a.clicks, 1);
}

TEST_F(ChildLock, SlidingOffCancelsTheHoldAndComingBackDoesNotResumeIt) {
    world.Press(onA);
    world.StepSeconds(1.0);
    world.Move(elsewhere);
    world.StepSeconds(0.5);
    world.Move(onA);
    // Longer than a complete hold. This rules out both carrying on from the first second and
    // starting afresh on return; a new hold needs a new press.
    world.StepSeconds(3.0);
    world.Release(onA);
    world.StepFrames(1);
    EXPECT_EQ(a.clicks, 0);
}

TEST_F(ChildLock, ASecondFingerOnAnotherLockableButtonCancelsTheHoldAndTakesNoneItself) {
    world.Press(onA, 0);
    world.StepSeconds(0.5);
    world.Press(onB, 1);
    world.StepFrames(1);
    // The pressed button is shared state, so null here says that neither A nor B owns a hold.
    EXPECT_EQ(UIButtonLockableBase::PressedButton(), nullptr);
    EXPECT_EQ(Balloon(), nullptr) << "the balloon goes at once";
    world.StepSeconds(4.0); // both stay down far longer than a hold
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(b.clicks, 0);
    world.Release(onA, 0);
    world.Release(onB, 1);
    world.StepFrames(1);
    // Shows that the cancelled attempt left nothing behind in the shared state that would block a
    // later hold.
    Hold(onB, 2.1);
    EXPECT_EQ(b.clicks, 1) << "a lone hold afterwards still opens";
}

TEST_F(ChildLock, AnyOtherFingerDownCancelsAHoldOrKeepsItFromStarting) {
    // othersAfter counts only when othersFirst is false. Zero then means that the others land in
    // the same frame as finger 0.
    struct Case {
        const char* what;
        std::vector<Vector2> others; // besides finger 0 on A
        bool othersFirst;            // already down when finger 0 lands
        double othersAfter;          // else: they land this long into the hold
    };
    // Four contacts above A. Their heights of 80 to 110 over its centre are beyond the edge at 75,
    // so none of them touches the button and they have to cancel the hold from outside.
    const std::vector<Vector2> palm{{onA.x - 60, onA.y + 90},
                                    {onA.x - 20, onA.y + 110},
                                    {onA.x + 25, onA.y + 105},
                                    {onA.x + 70, onA.y + 80}};
    for (const Case& c : {Case{"a finger lands elsewhere", {elsewhere}, false, 1.0},
                          Case{"a second finger on the button", {{onA.x + 30, onA.y}}, false, 1.5},
                          Case{"a finger rests elsewhere first", {elsewhere}, true, 0},
                          Case{"a palm lands at once", palm, false, 0},
                          Case{"a palm lands late", palm, false, 1.9}}) {
        a.clicks = 0;
        // Finger 0 is the one on A, so the others are numbered from 1.
        auto othersDown = [&] {
            for (std::size_t i = 0; i < c.others.size(); ++i)
                world.Press(c.others[i], static_cast<int>(i) + 1);
        };
        if (c.othersFirst) {
            othersDown();
            world.StepFrames(1);
        }
        world.Press(onA, 0);
        if (!c.othersFirst) {
            if (c.othersAfter > 0) world.StepSeconds(c.othersAfter);
            othersDown();
        }
        // A single frame, so the cancelling has to be immediate. In the late palm case only about
        // a tenth of a second was left before the click.
        world.StepFrames(1);
        EXPECT_EQ(UIButtonLockableBase::PressedButton(), nullptr) << c.what;
        EXPECT_EQ(Balloon(), nullptr) << c.what;
        // The others lift; the first finger keeps resting on A well past a hold.
        for (std::size_t i = 0; i < c.others.size(); ++i)
            world.Release(c.others[i], static_cast<int>(i) + 1);
        // Finger 0 is alone again and stays down for more than two seconds, yet the cancelled hold
        // must not restart.
        world.StepSeconds(3.0);
        world.Release(onA, 0);
        world.StepFrames(1);
        EXPECT_EQ(a.clicks, 0) << c.what;
        world.StepSeconds(3);
    }
    // The same button still opens after five cancelled holds, so cancelling does not lock it for
    // good.
    Hold(onA, 2.1);
    EXPECT_EQ(a.clicks, 1) << "a lone steady hold still opens";
}

TEST_F(ChildLock, LosingFocusPauseOrAResizeCancelsTheHoldAndRemovesTheBalloonAtOnce) {
    struct Case {
        const char* what;
        engine::InputEvent event;
    };
    for (const Case& c :
         {Case{"focus lost", engine::InputEvent::Flag(engine::InputEvent::Type::Focus, false)},
          Case{"paused", engine::InputEvent::Flag(engine::InputEvent::Type::Pause, true)},
          Case{"resized", engine::InputEvent::Size(1920, 1000)}}) {
        a.clicks = 0;
        world.Press(onA);
        world.StepSeconds(1.0);
        // The balloon must be up before the event, or its absence afterwards would prove nothing.
        ASSERT_NE(Balloon(), nullptr) << c.what;
        // The event only waits in the queue here; the frame that follows delivers it.
        world.Events().push_back(c.event);
        world.StepFrames(1);
        EXPECT_EQ(Balloon(), nullptr) << c.what;
        EXPECT_EQ(UIButtonLockableBase::PressedButton(), nullptr) << c.what;
        // Together with the first second this makes three, well past the limit if the hold had
        // survived.
        world.StepSeconds(2.0); // the finger stays down
        EXPECT_EQ(a.clicks, 0) << c.what;
        EXPECT_FLOAT_EQ(ScaleOf(a), 1.0f) << c.what;
        world.Release(onA);
        // Back to how it was.
        if (c.event.type == engine::InputEvent::Type::Focus)
            world.Events().push_back(
                engine::InputEvent::Flag(engine::InputEvent::Type::Focus, true));
        if (c.event.type == engine::InputEvent::Type::Pause)
            world.Events().push_back(
                engine::InputEvent::Flag(engine::InputEvent::Type::Pause, false));
        // The cases share one world. onA is worked out for a height of 1080, so the next case
        // needs the old size back, just as it needs focus and a running application.
        if (c.event.type == engine::InputEvent::Type::Resize)
            world.Events().push_back(engine::InputEvent::Size(1920, 1080));
        world.StepFrames(1);
    }
}

TEST_F(ChildLock, ATwoHandedSlideAcrossTheScreenFiresNothing) {
    // Both hands sweep across the whole screen, over both buttons, for three seconds; then one
    // hand starts on A and sweeps away.
    const int steps = 180;
    // Height 240 is the row of A and 840 the row of B, so each hand passes over one button.
    world.Press({0, 240}, 0);
    world.Press({1920, 840}, 1);
    world.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // A step is 1920 / 180, or about 10.7 across, so a finger is over a 150 wide button for
        // some 14 of the 180 frames. That is far too short for a hold, even without the other
        // hand.
        world.Move({1920 * t, 240}, 0);
        world.Move({1920 * (1 - t), 840}, 1);
        world.StepFrames(1);
    }
    world.Release({1920, 240}, 0);
    world.Release({0, 840}, 1);
    world.StepFrames(1);
    // Now a single finger, so only leaving the button can cancel this one.
    world.Drag(onA, {0, 240}, 3.0, 0);
    world.StepSeconds(1.0);
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(b.clicks, 0);
}

TEST_F(ChildLock, TapsOfManyFingersFireNothing) {
    // Five fingers drum on A, each down 0.3 s, a new one every 0.1 s, for four seconds.
    for (int frame = 0; frame < 240; ++frame) {
        // A round lasts 30 frames, or half a second, and is repeated eight times.
        const int phase = frame % 30;
        for (int finger = 0; finger < 5; ++finger) {
            const Vector2 at{onA.x - 40 + 20.0f * finger, onA.y};
            // Finger n lands at frame 6n of the round and lifts 18 frames later, wrapping into the
            // next round: finger 3 lands at 18 and lifts at 6. Once under way, three fingers are
            // down at a time. In the first round fingers 2, 3 and 4 get a release before their
            // first press.
            if (phase == finger * 6) world.Press(at, finger);
            if (phase == (finger * 6 + 18) % 30) world.Release(at, finger);
        }
        world.StepFrames(1);
    }
    // The last round ends with fingers 2, 3 and 4 still down. Releasing the whole set saves
    // working out which.
    for (int finger = 0; finger < 5; ++finger)
        world.Release(onA, finger);
    world.StepFrames(1);
    EXPECT_EQ(a.clicks, 0);
}

TEST_F(ChildLock, AFingerRestingOnTheScreenWhileAnotherTapsFiresNothing) {
    struct Case {
        const char* what;
        Vector2 rest;
    };
    for (const Case& c :
         {Case{"resting elsewhere", elsewhere}, Case{"resting on the button", onA}}) {
        a.clicks = 0;
        world.Press(c.rest, 0);
        world.StepFrames(1);
        for (int i = 0; i < 12; ++i) {
            // The taps land inside A, 30 from its centre both ways. In the second case both
            // fingers are therefore on the same button.
            world.Tap({onA.x + 30, onA.y + 30}, 1);
            world.StepSeconds(0.3);
        }
        // Twelve pauses of 0.3 seconds have already passed, so the resting finger is down for more
        // than 4.6 seconds in total.
        world.StepSeconds(1.0); // the resting finger stays longer than a hold
        world.Release(c.rest, 0);
        world.StepFrames(1);
        EXPECT_EQ(a.clicks, 0) << c.what;
        world.StepSeconds(3);
    }
}

TEST_F(ChildLock, WithoutTheLockATapClicksAndAHoldDoesNothingMore) {
    a.button->UseChildLock = false;
    world.Tap(onA);
    EXPECT_EQ(a.clicks, 1);
    Hold(onA, 3.0);
    // One click from the tap and one from the hold: however long the finger stays, an unlocked
    // button clicks once per press.
    EXPECT_EQ(a.clicks, 2);
    EXPECT_EQ(Balloon(), nullptr);
}

TEST_F(ChildLock, WithoutABannerOrATemplateTheHoldStillWorks) {
    // Two separate reasons for having no balloon: A declines it, while B would show one but has no
    // template. Resetting B's pointer leaves the template of A and of the fixture alone.
    a.button->ShowBanner = false;
    b.button->ChildLockTemplate.reset(); // and the application has none either
    for (const Vector2 at : {onA, onB}) {
        Hold(at, 2.1);
        EXPECT_EQ(Balloon(), nullptr);
    }
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 1);
    // A missing template is reported in the log and does not stop the click.
    EXPECT_TRUE(world.LogContains("a child-locked button has no ChildLockTemplate"));
}

// ---- the balloon ----

TEST_F(ChildLock, TheBalloonCountsDownEverySevenTenthsAndNeverBelowOne) {
    world.Press(onA);
    world.StepFrames(1);
    UIChildLockBannerBalloon* balloon = Balloon();
    ASSERT_NE(balloon, nullptr);
    auto shown = [&] {
        return balloon->Seconds->GetSpriteName() + " " + balloon->Suffix->GetSpriteName();
    };
    EXPECT_EQ(shown(), "3 plural_suffix");
    // The changes fall at 0.7 and 1.4 seconds. The readings are taken at about 0.65, 0.75 and
    // 1.45, close to either side, so a countdown in whole seconds would fail.
    world.StepSeconds(0.65);
    EXPECT_EQ(shown(), "3 plural_suffix");
    world.StepSeconds(0.1);
    EXPECT_EQ(shown(), "2 plural_suffix");
    world.StepSeconds(0.7);
    EXPECT_EQ(shown(), "1 singular_suffix");
    world.StepSeconds(0.4); // 1.9 s, the countdown has stopped at 1
    EXPECT_EQ(shown(), "1 singular_suffix");
    world.Release(onA);
    world.StepFrames(1);
    EXPECT_EQ(shown(), "3 plural_suffix") << "letting go shows 3 again at once";
}

TEST_F(ChildLock, TheButtonSwellsWhileHeldAndShrinksBackWhenLetGo) {
    world.Press(onA);
    // Short enough to catch the swelling on its way; by a quarter of a second it has reached its
    // full 1.15.
    world.StepSeconds(0.05);
    const float midway = ScaleOf(a);
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 1.15f);
    world.StepSeconds(0.2);
    EXPECT_NEAR(ScaleOf(a), 1.15f, 1e-4);
    world.Release(onA);
    world.StepSeconds(0.2);
    EXPECT_NEAR(ScaleOf(a), 1.0f, 1e-4);
}

TEST_F(ChildLock, AfterLettingGoTheBalloonWaitsTwoSecondsFadesAndGoes) {
    world.Press(onA);
    world.StepSeconds(1.0);
    world.Release(onA);
    world.StepFrames(1);
    UIChildLockBannerBalloon* balloon = Balloon();
    ASSERT_NE(balloon, nullptr);
    // The panel sits on the balloon's own object and goes with it, so it is not read after the
    // last step.
    engine::UIPanel* panel = balloon->GetComponent<engine::UIPanel>();
    // Counted from the lift, the wait ends at 2.0 and the fade at 2.7. The checks fall at about
    // 1.9, 2.35 and 2.85: still opaque, partly faded, gone.
    world.StepSeconds(1.9);
    EXPECT_EQ(Balloon(), balloon);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
    world.StepSeconds(0.45); // inside the 0.7 s fade
    EXPECT_EQ(Balloon(), balloon);
    EXPECT_GT(panel->GetAlpha(), 0.0f);
    EXPECT_LT(panel->GetAlpha(), 1.0f);
    world.StepSeconds(0.5); // 2.85 s after letting go
    EXPECT_EQ(Balloon(), nullptr);
    // Looks for the object itself, since a cleared shared pointer could still leave a balloon
    // hanging under A.
    EXPECT_EQ(root.GetTransform().Find("A/Balloon"), nullptr);
}

TEST_F(ChildLock, PressingAgainBeforeTheBalloonGoesRestartsItAndItStays) {
    Hold(onA, 1.0);
    UIChildLockBannerBalloon* balloon = Balloon();
    // 2.2 seconds after the lift is inside the fade, which runs from 2.0 to 2.7.
    world.StepSeconds(2.2); // fading
    world.Press(onA);
    world.StepFrames(1);
    EXPECT_EQ(Balloon(), balloon) << "the same balloon";
    EXPECT_EQ(balloon->Seconds->GetSpriteName(), "3");
    EXPECT_FLOAT_EQ(balloon->GetComponent<engine::UIPanel>()->GetAlpha(), 1.0f);
    // The old fade would have ended after half a second, so a balloon still here after 1.5 belongs
    // to the new hold. That hold is past the second change at 1.4 and short of the click at 2.0.
    world.StepSeconds(1.5);
    EXPECT_EQ(Balloon(), balloon) << "the pending fade was cancelled";
    EXPECT_EQ(balloon->Seconds->GetSpriteName(), "1");
    world.Release(onA);
    world.StepFrames(1);
}

TEST_F(ChildLock, AnEarlySecondPressDoesNotLeaveTheButtonSwollen) {
    // Pressed again while it is still shrinking, then held to the end.
    Hold(onA, 0.5);
    // Only a frame has passed since the lift, so A is still larger than 1. If the present scale
    // were taken as the button's own size here, A would end up too big.
    world.Press(onA);
    world.StepSeconds(2.2);
    EXPECT_EQ(a.clicks, 1);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.0f);
    world.Release(onA);
    world.StepFrames(1);
}

TEST_F(ChildLock, TheBalloonMovesToAnotherButtonAndGivesTheFirstItsSizeBack) {
    Hold(onA, 0.05); // A is let go mid-swell
    UIChildLockBannerBalloon* balloon = Balloon();
    world.Press(onB);
    // A has not had time to shrink back by itself when the balloon leaves it for B.
    world.StepFrames(1);
    EXPECT_EQ(Balloon(), balloon) << "reattached, not remade";
    EXPECT_EQ(balloon->GetCurrentButton(), b.button);
    EXPECT_TRUE(balloon->GetTransform().IsChildOf(b.button->GetTransform()));
    // Completes the hold on B, which takes the balloon away, so the pointer must not be used below
    // this line.
    world.StepSeconds(2.2);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f);
    world.Release(onB);
    world.StepFrames(1);
}

TEST_F(ChildLock, TheBalloonSitsBesideTheButtonTurnedTowardTheScreen) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        engine::Vector3 rotation;
        float edge; // the button's top or bottom edge
    };
    // B moves to the middle of the screen, because one of the cases puts A where B normally is.
    b.button->GetTransform().SetLocalPosition({0, 0, 0}); // out of A's way
    // A half turn about y mirrors the balloon sideways, one about x mirrors it upside down, and
    // one about z does both; the left top needs none. Below the middle the balloon sits on the top
    // edge (+75), above it on the bottom edge (-75).
    for (const Case& c : {Case{"right bottom", {600, -300, 0}, {0, 0, 180}, 75},
                          Case{"left bottom", {-600, -300, 0}, {180, 0, 0}, 75},
                          Case{"left top", {-600, 300, 0}, {0, 0, 0}, -75},
                          Case{"right top", {600, 300, 0}, {0, 180, 0}, -75}}) {
        a.button->GetTransform().SetLocalPosition(c.at);
        const Vector2 screen{960 + c.at.x, 540 + c.at.y};
        world.Press(screen);
        world.StepFrames(1);
        UIChildLockBannerBalloon* balloon = Balloon();
        ASSERT_NE(balloon, nullptr) << c.what;
        engine::Transform& t = balloon->GetTransform();
        EXPECT_EQ(t.GetLocalEulerAngles(), c.rotation) << c.what;
        EXPECT_EQ(balloon->Text->GetLocalEulerAngles(), c.rotation)
            << c.what << ": turned twice, the text reads upright";
        // Centred on the button, at the edge facing the screen's centre (in the button's units).
        EXPECT_TRUE(t.IsChildOf(a.button->GetTransform())) << c.what;
        // Local coordinates leave out the swelling of the parent, so the edge is still at 75
        // although the button is already growing.
        EXPECT_NEAR(t.GetLocalPosition().x, 0, 1e-3) << c.what;
        EXPECT_NEAR(t.GetLocalPosition().y, c.edge, 1e-3) << c.what;
        world.Release(screen);
        // More than the 2.7 seconds of waiting and fading, so that each case starts with a new
        // balloon placed from scratch.
        world.StepSeconds(3.0);
        EXPECT_EQ(Balloon(), nullptr) << c.what;
    }
}

TEST_F(ChildLock, TheBalloonKeepsItsShareOfTheScreen) {
    // Measures the balloon as if the button were not swelling. The balloon inherits the button's
    // scale, so the growth since the press is divided out: a button of scale 2 now at 2.02 has a
    // swell of 1.01. The closing three seconds remove the balloon, so the next call measures a new
    // one.
    auto balloonWorldScale = [&](float buttonScale) {
        world.Press(onA);
        world.StepFrames(1);
        const float swell = ScaleOf(a) / buttonScale;
        const float s = Balloon()->GetTransform().GetLossyScale().x / swell;
        world.Release(onA);
        world.StepSeconds(3.0);
        return s;
    };
    world.Events().push_back(engine::InputEvent::Size(960, 540));
    world.StepFrames(1);
    // The lambda presses at onA, so the point has to follow the screen: the centre is now 480, 270
    // and A's offset is halved.
    onA = {480 + 300, 270 - 150};
    a.button->GetTransform().SetLocalPosition({300, -150, 0});
    const float reference = balloonWorldScale(1);
    EXPECT_NEAR(reference, 0.7f, 1e-3);
    world.Events().push_back(engine::InputEvent::Size(1920, 1080));
    world.StepFrames(1);
    onA = {960 + 600, 540 - 300};
    a.button->GetTransform().SetLocalPosition({600, -300, 0});
    a.button->GetTransform().SetLocalScale({2, 2, 2}); // a big button does not make a big balloon
    // Twice the screen in each direction calls for twice the scale, 1.4 instead of 0.7. The
    // doubled button adds nothing, or the result would be 2.8.
    EXPECT_NEAR(balloonWorldScale(2), 2 * reference, 1e-3);
    EXPECT_FLOAT_EQ(ScaleOf(a), 2.0f) << "and it keeps its own size";
}

} // namespace
