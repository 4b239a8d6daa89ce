/*
 * Runs audio sources in a scene with a silent device and a stepped clock, and checks when sounds
 * start, stop, end and change volume. The device keeps a record of each event with its time, and
 * the tests compare these records with the source's own state. Time moves only through scene steps
 * of 1/60 s, so the expected times can be computed exactly, apart from rounding. Clearing the
 * records between rounds is needed wherever a loop counts them.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::AudioRecord;
using Kind = engine::AudioRecord::Kind;

namespace {

constexpr double Frame = 1.0 / 60;

// A mono 440 Hz sine at a quarter of full volume. The sample count is rounded because a product
// such as 0.4 * 44100 may come out just below 17640, and cutting it off would make the clip one
// sample short.
std::shared_ptr<const engine::AudioClip> Tone(const std::string& name, double seconds) {
    const int rate = 44100;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / rate));
    return std::make_shared<engine::AudioClip>(name, rate, 1, std::move(samples));
}

// The members depend on their order: scene and silent are taken from world, so it must be
// declared, and so constructed, before them.
class AudioSourceTest : public ::testing::Test {
protected:
    // The object is already active when the clip is set, so nothing plays by itself; the tests
    // start playback explicitly.
    engine::AudioSource& NewSource(const std::string& name, std::shared_ptr<const engine::AudioClip> clip) {
        auto& source = scene.CreateObject(name).AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    void StepSeconds(double seconds) { world.StepSeconds(seconds, Frame); }
    double Now() const { return scene.GetTime().TimeSinceStart(); }

    test::TestWorld world;
    engine::Scene& scene = world.Scene();
    engine::SilentAudioDevice* silent = &world.Audio();
};

} // namespace

TEST_F(AudioSourceTest, DelayedPlayStartsInTheFirstFrameThatReachesItsTime) {
    // The delays include one shorter than a frame, two that are whole numbers of frames and one
    // that ends between frames.
    for (double delay : {0.01, 0.5, 1.0, 2.345}) {
        SCOPED_TRACE(delay);
        silent->ClearRecords();
        auto& source = NewSource("chime", Tone("right_answer", 0.4));
        scene.Step(Frame);
        const double asked = Now();
        source.PlayDelayed(delay);
        EXPECT_FALSE(source.IsPlaying());
        ASSERT_EQ(silent->Find(Kind::Scheduled).size(), 1u);
        EXPECT_DOUBLE_EQ(silent->Find(Kind::Scheduled)[0].delay, delay);

        double startedAt = -1;
        // 400 frames are more than 6 s, well past the longest delay; the limit keeps a start that
        // never comes from looping forever.
        for (int i = 0; i < 400 && startedAt < 0; ++i) {
            scene.Step(Frame);
            // While the source is silent, the due time must still lie ahead, so a late start fails
            // in the very frame it was missed.
            if (source.IsPlaying()) startedAt = Now();
            else EXPECT_LT(Now(), asked + delay + 1e-9) << "should have started by now";
        }
        ASSERT_GE(startedAt, 0);
        EXPECT_GE(startedAt, asked + delay - 1e-9);
        // Together with the line above this allows exactly one frame. A delay of 0.01 s starts one
        // frame after the request, at about 0.0167 s.
        EXPECT_LT(startedAt, asked + delay + Frame);
        const auto started = silent->Find(Kind::Started, "right_answer");
        ASSERT_EQ(started.size(), 1u);
        EXPECT_DOUBLE_EQ(started[0].time, startedAt);
        EXPECT_EQ(started[0].owner, "chime");
        // Destruction takes effect with a step, so one more is run before the next round makes its
        // source.
        scene.Destroy(source.GetSceneObject());
        scene.Step(Frame);
    }
}

TEST_F(AudioSourceTest, StoppingBeforeADelayedStartCallsItOff) {
    struct Case {
        const char* how;
        // Plain function pointers suffice, as the lambdas in the table capture nothing.
        void (*callOff)(engine::Scene&, engine::AudioSource&);
    };
    const Case cases[] = {
        {"Stop", [](engine::Scene&, engine::AudioSource& s) { s.Stop(); }},
        {"deactivate", [](engine::Scene&, engine::AudioSource& s) { s.GetSceneObject().SetActive(false); }},
        {"destroy", [](engine::Scene& scene, engine::AudioSource& s) { scene.Destroy(s.GetSceneObject()); }},
        {"disable", [](engine::Scene&, engine::AudioSource& s) { s.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        silent->ClearRecords();
        auto& source = NewSource("line", Tone("star_in", 0.6));
        source.PlayDelayed(1.0);
        StepSeconds(0.5);
        c.callOff(scene, source);
        // The start was due at 1.0 s and this runs to 2.5 s, so a start that was not called off
        // would be in the records.
        StepSeconds(2.0);
        EXPECT_TRUE(silent->Find(Kind::Started).empty());
        EXPECT_EQ(silent->PlayingCount(), 0);
        // Converted to a string to compare the text and not the pointers. The source is touched
        // only in this case, because after "destroy" the reference no longer refers to a live
        // component.
        if (c.how == std::string("Stop")) {
            ASSERT_EQ(silent->Find(Kind::Cancelled, "star_in").size(), 1u);
            EXPECT_FALSE(source.IsPlaying());
            EXPECT_FALSE(source.IsScheduled());
        }
    }
}

TEST_F(AudioSourceTest, LoopsRunOnWhileOnceClipsEndAtTheirLength) {
    auto& loop = NewSource("music", Tone("menu_music", 0.25));
    loop.SetLoop(true);
    loop.SetVolume(0.5f);
    auto& once = NewSource("effect", Tone("item_pick", 0.25));
    scene.Step(Frame);
    const double start = Now();
    loop.Play();
    once.Play();
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_TRUE(once.IsPlaying());

    StepSeconds(3.0);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_GE(loop.GetTime(), 0.0);
    EXPECT_LT(loop.GetTime(), 0.25);
    // The position wraps at the clip's length, so 3 s make twelve rounds of 0.25 s and the
    // remainder is what GetTime reports.
    EXPECT_NEAR(loop.GetTime(), std::fmod(Now() - start, 0.25), 1e-6);

    const auto ended = silent->Find(Kind::Ended);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].clip, "item_pick");
    EXPECT_NEAR(ended[0].time, start + 0.25, 1e-6);
    EXPECT_TRUE(silent->Find(Kind::Ended, "menu_music").empty());
    // Going round is not a new start: the loop has one Started record and no Ended one.
    ASSERT_EQ(silent->Find(Kind::Started, "menu_music").size(), 1u);
    EXPECT_TRUE(silent->Find(Kind::Started, "menu_music")[0].loop);
    EXPECT_FLOAT_EQ(silent->Find(Kind::Started, "menu_music")[0].volume, 0.5f);
}

TEST_F(AudioSourceTest, VolumeChangesAreHeardInTheFrameTheyAreMade) {
    auto& music = NewSource("music", Tone("menu_music", 1.0));
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    // A fade to 0.07 over ten frames, one step a frame.
    for (int i = 1; i <= 10; ++i) {
        scene.Step(Frame);
        // Ten steps of 0.043 lead from 0.5 to 0.07.
        music.SetVolume(0.5f - 0.043f * static_cast<float>(i));
        const auto changes = silent->Find(Kind::Volume);
        // One new record for each change, so the volume set before Play is not counted as a
        // change.
        ASSERT_EQ(changes.size(), static_cast<std::size_t>(i));
        EXPECT_DOUBLE_EQ(changes.back().time, Now());
        EXPECT_FLOAT_EQ(changes.back().volume, music.GetVolume());
    }
    EXPECT_NEAR(music.GetVolume(), 0.07f, 1e-6);
    // Values above full volume are clamped to 1.
    music.SetVolume(7.0f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheBeginning) {
    auto& source = NewSource("effect", Tone("item_in", 0.2));
    source.Play();
    StepSeconds(0.1);
    EXPECT_NEAR(source.GetTime(), 0.1, 1e-6);
    source.Play();
    EXPECT_NEAR(source.GetTime(), 0.0, 1e-9);
    // Play on a sounding source first stops it and then starts it, which leaves two starts and one
    // stop.
    EXPECT_EQ(silent->Find(Kind::Started).size(), 2u);
    EXPECT_EQ(silent->Find(Kind::Stopped).size(), 1u);

    // A set time is where the next play starts.
    source.Stop();
    source.SetTime(0.15);
    source.Play();
    EXPECT_NEAR(source.GetTime(), 0.15, 1e-9);
    // From 0.15 another 0.1 s would reach 0.25, beyond the clip's 0.2 s, so it has ended.
    StepSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenAConfiguredObjectBecomesActive) {
    auto& object = scene.CreateObject("ride");
    // The object is inactive while clip and loop are set, so activation finds the source fully
    // configured. Starting on activation is the default here, as the test never switches it on.
    object.SetActive(false);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(Tone("plimo_sphere_fly", 1.0));
    source.SetLoop(true);
    EXPECT_TRUE(silent->Find(Kind::Started).empty());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());

    auto& quiet = scene.CreateObject("quiet");
    quiet.SetActive(false);
    auto& off = quiet.AddComponent<engine::AudioSource>();
    off.SetClip(Tone("coin_add", 0.3));
    off.SetPlayOnAwake(false);
    quiet.SetActive(true);
    EXPECT_FALSE(off.IsPlaying());
    // The one start is the ride's; the quiet source has added none.
    EXPECT_EQ(silent->Find(Kind::Started).size(), 1u);
}

TEST(AudioSourceWithoutSystem, StaysSilentWithOneLogLine) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    // The scene is built by hand instead of through TestWorld, so it has no AudioSystem.
    engine::Scene scene(log, clock);
    scene.Load();
    auto& source = scene.CreateObject("lonely").AddComponent<engine::AudioSource>();
    source.SetClip(Tone("right_answer", 0.4));
    source.Play();
    source.PlayDelayed(0.5);
    // One second, which is past the 0.5 s delay, so a delayed start would have had its chance.
    for (int i = 0; i < 60; ++i) scene.Step(Frame);
    EXPECT_FALSE(source.IsPlaying());
    // Play and PlayDelayed both find no system, but the warning is given once and not per call.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("no AudioSystem"));
}
