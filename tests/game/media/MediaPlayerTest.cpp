/*
 * Runs the media player inside a whole application built in a test world and judges it by what the
 * world's audio has recorded: which clip started, stopped or was scheduled, when, how loud and
 * whether it loops. Each test calls the player, steps the world by frames or seconds where the
 * effect needs time, then counts records or reads the music's volume. Records pile up through a
 * test until ClearRecords, so a count is a total so far and not the result of the last step. The
 * switches and volumes are set through the options of the same application that holds the player.
 */
#include "game/media/MediaPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "framework/animations/Storyboard.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "game/options/OptionsProvider.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <vector>

using engine::AudioRecord;
using test::TempAssets;

namespace {

// A page with nothing of its own, enough to give the application the StartPage it is handed before
// the scene loads.
class StartPage final : public orvanta::PageBase {};

// The game's application over a resources folder of short sounds, as the game creates it.
struct Player : testing::Test {
    // Deferred leaves loading to the constructor, which calls Load only once the application has
    // its assets and start page.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    // Declared after the world because it is built with the world's log; it is also destroyed
    // before the world for the same reason.
    TempAssets assets{world.Log()};
    // Points at the component inside the world's scene; the fixture does not own it and must not
    // delete it.
    game::Application* app = nullptr;

    // The order matters: clear the registry, write the sound files, ask for the audio, create the
    // application and fill its fields, and load the scene last.
    Player() {
        // The registry is static and would carry one test's application into the next, so it is
        // cleared here and again in the destructor.
        orvanta::EntryPointBase::ResetRegistry();
        // The lengths in seconds are part of the expectations below: "a" (0.2) and "b" (0.3) give
        // the delays in a line of sounds, and the music is long enough to be still playing after a
        // few frames.
        for (auto [name, seconds] :
             std::vector<std::pair<const char*, double>>{{"a", 0.2},
                                                         {"b", 0.3},
                                                         {"right_answer", 0.4},
                                                         {"plimo_wiii_1", 0.8},
                                                         {"menu_music", 2.0},
                                                         {"meadow_ambience", 2.0}})
            assets.Write(std::string("Sounds/") + name + ".wav", TempAssets::Wav(seconds));
        // The result is dropped: the call is made only so that the audio has been asked for before
        // the application exists.
        world.Audio();
        engine::SceneObject& root = world.Scene().CreateObject("Application");
        app = &root.AddComponent<game::Application>(world.Store());
        app->Assets = assets.Shared();
        app->StartPage =
            &world.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<StartPage>();
        // Must stay last, since start-up works with the fields set above.
        world.Scene().Load();
    }
    ~Player() override { orvanta::EntryPointBase::ResetRegistry(); }

    game::MediaPlayer& Media() { return *app->AppMediaPlayer; }
    // Counts the records of one kind for one clip since the test began or since the last
    // ClearRecords.
    std::size_t Count(AudioRecord::Kind kind, const char* clip) {
        return world.Audio().Find(kind, clip).size();
    }
    // Looks only at the application's own object, where the player keeps a source for the music
    // and one for each sound name.
    std::size_t Sources() {
        std::vector<engine::AudioSource*> sources;
        app->GetSceneObject().GetComponents<engine::AudioSource>(sources);
        return sources.size();
    }
    // The volume the music source really has, so it includes both a fade in progress and the
    // scaling from the options.
    float MusicVolume() { return Media().GetBackgroundMusic()->GetVolume(); }
};

} // namespace

// The 100 ms checked here is the gap that the short form of PlaySoundsLine puts between sounds in
// a later test.
TEST_F(Player, IsCreatedAtStartUpAndRegistered) {
    EXPECT_EQ(orvanta::EntryPointBase::MediaPlayer.get(), app->AppMediaPlayer.get());
    EXPECT_EQ(Media().GetBackgroundMusicName(), "menu_music");
    EXPECT_EQ(Media().OffsetTime, engine::Milliseconds(100));
    world.StepFrames(1);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "menu_music"), 0u)
        << "the music is set, not played";
}

// In PlaySound the second argument says whether the other sounds stop first, and the third whether
// the sound loops.
TEST_F(Player, OneSourcePerNameAndTheShortFormStopsTheOthers) {
    const std::size_t before = Sources(); // the music's
    Media().PlaySound("a", false, false);
    Media().PlaySound("b", false, false);
    world.StepFrames(1);
    EXPECT_EQ(Sources(), before + 2);
    EXPECT_EQ(world.Audio().PlayingCount(), 2);

    Media().PlaySound("a"); // short form: every other sound stops first, "a" restarts
    world.StepFrames(1);
    EXPECT_EQ(Sources(), before + 2) << "playing again reuses the sound's source";
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "a"), 2u);
    EXPECT_EQ(Count(AudioRecord::Kind::Stopped, "b"), 1u);
    EXPECT_EQ(world.Audio().PlayingCount(), 1);

    // A sound that cannot be loaded is silent, and does not stop the others when asked not to.
    Media().PlaySound("ghost", false, false);
    world.StepFrames(1);
    EXPECT_EQ(world.Audio().PlayingCount(), 1);
    EXPECT_EQ(Media().GetSoundDuration("ghost"), engine::TimeSpan(0));
    EXPECT_NEAR(Media().GetSoundDuration("b").count(), 0.3, 1e-3);

    // The record list still holds the earlier, unlooped starts of "a", so the newest one is taken
    // with back().
    Media().PlaySound("a", false, true);
    world.StepFrames(1);
    EXPECT_TRUE(world.Audio().Find(AudioRecord::Kind::Started, "a").back().loop);
}

// PlaySoundsLine takes the delay of the first sound, the gap and the names, and returns a handle
// with which StopSoundsLine can call off what is still to come.
TEST_F(Player, SoundLinesFollowEachOtherWithTheOffset) {
    const auto line = Media().PlaySoundsLine(engine::Milliseconds(500), engine::Milliseconds(100),
                                             {"a", "ghost", "b"});
    // Read without stepping a frame: the whole line is scheduled during the call.
    const auto scheduled = world.Audio().Find(AudioRecord::Kind::Scheduled);
    ASSERT_EQ(scheduled.size(), 2u) << "the unloadable sound takes no time; the rest still play";
    EXPECT_EQ(scheduled[0].clip, "a");
    EXPECT_NEAR(scheduled[0].delay, 0.5, 1e-6);
    EXPECT_EQ(scheduled[1].clip, "b");
    // "b" waits for the start delay, the length of "a" and one gap, 0.8 s in all. The missing
    // "ghost" adds neither a length nor a second gap, which would make it 0.9.
    EXPECT_NEAR(scheduled[1].delay, 0.5 + 0.2 + 0.1, 1e-6);

    // At 0.6 s "a" has begun (0.5) and "b" is not yet due (0.8), so the line is stopped exactly
    // between the two.
    world.StepSeconds(0.6);
    ASSERT_EQ(Count(AudioRecord::Kind::Started, "a"), 1u);
    // A start can only fall on a frame, so it may be up to one sixtieth of a second late.
    EXPECT_NEAR(world.Audio().Find(AudioRecord::Kind::Started, "a")[0].time, 0.5, 1.0 / 60 + 1e-6);
    Media().StopSoundsLine(line);
    world.StepSeconds(0.5);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "b"), 0u)
        << "stopping the line calls off its pending sound";

    // The player's own gap, from now.
    world.Audio().ClearRecords();
    const auto second = Media().PlaySoundsLine({"a", "b"});
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "a"), 1u)
        << "no start offset: the first sound plays at once";
    // Only "b" is found here, because a sound without delay is started directly and leaves no
    // scheduled record.
    const auto gaps = world.Audio().Find(AudioRecord::Kind::Scheduled);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].clip, "b");
    EXPECT_NEAR(gaps[0].delay, 0.2 + 0.1, 1e-6);
    // A line forgotten by StopAllSounds stops nothing later on.
    Media().StopAllSounds();
    Media().PlaySound("a", false, false);
    // The handle is out of date by now. The "a" playing comes from PlaySound, and must not be
    // stopped just because the old line had the same name in it.
    Media().StopSoundsLine(second);
    world.StepFrames(1);
    EXPECT_EQ(world.Audio().PlayingCount(), 1);
}

TEST_F(Player, BackgroundMusicFadesAndSwitchesTracks) {
    Media().PlayBackgroundMusic("menu_music");
    world.StepFrames(1);
    ASSERT_EQ(Count(AudioRecord::Kind::Started, "menu_music"), 1u);
    EXPECT_TRUE(world.Audio().Find(AudioRecord::Kind::Started, "menu_music")[0].loop);
    // The fade to 0.5 begun at creation: linear over 0.75 s from 1.
    world.StepSeconds(0.36);
    // The frame above and these 0.36 s make about 0.377 s, half of the 0.75 s fade: 1 - 0.5 *
    // 0.502 = 0.749.
    EXPECT_NEAR(MusicVolume(), 0.75f, 0.03f);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);

    Media().MakeBackgroundMusicQuiet();
    world.StepSeconds(0.375);
    const float halfway = MusicVolume();
    EXPECT_NEAR(halfway, (0.5f + 0.07f) / 2, 0.02f);
    // A new fade replaces the running one and starts where it got to.
    Media().MakeBackgroundMusicLoud();
    world.StepFrames(1);
    // One frame is 1/60 s, which is 1/45 of a 0.75 s fade. From about 0.285 the volume rises by
    // 0.215 / 45 to about 0.29; a fade starting over from either end level would miss this.
    EXPECT_NEAR(MusicVolume(), halfway + (0.5f - halfway) / 45, 0.01f);
    world.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    EXPECT_EQ(world.Scene().FindObjectOfType<orvanta::Storyboard>(), nullptr)
        << "a finished fade removes itself";
    Media().TuneBackroundVolumeTo(0.505f);
    EXPECT_EQ(world.Scene().FindObjectOfType<orvanta::Storyboard>(), nullptr)
        << "a fade within 0.01 is not started";

    Media().PlayBackgroundMusic("menu_music");
    Media().StopAllSounds();
    world.StepFrames(1);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "menu_music"), 1u)
        << "the track already playing goes on";
    EXPECT_EQ(Count(AudioRecord::Kind::Stopped, "menu_music"), 0u)
        << "StopAllSounds leaves the music";
    Media().PlayBackgroundMusic("meadow_ambience");
    world.StepFrames(1);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "meadow_ambience"), 1u);
    EXPECT_FLOAT_EQ(world.Audio().Find(AudioRecord::Kind::Started, "meadow_ambience")[0].volume,
                    0.5f)
        << "a new track keeps the faded volume";
    // Stopping also ends the rule that a playing track is not restarted, hence the second start in
    // the total below.
    Media().StopBackgroundMusic();
    Media().PlayBackgroundMusic("meadow_ambience");
    world.StepFrames(1);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "meadow_ambience"), 2u)
        << "stopped, the same name starts again";
}

// The sound switch holds back PlaySound but not DeferredSoundPlay; the music switch holds back a
// new track but does not stop the one playing.
TEST_F(Player, TheTwoSwitchesAreHonoured) {
    app->AppOptions->SetPlaySounds(false);
    Media().PlaySound("a", false, false);
    Media().DeferredSoundPlay("b", 100, false);
    world.StepSeconds(0.2);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "a"), 0u);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "b"), 1u) << "delayed plays do not pass the switch";

    app->AppOptions->SetPlayBackgroundMusic(false);
    Media().PlayBackgroundMusic("menu_music");
    world.StepFrames(1);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "menu_music"), 0u);
    app->AppOptions->SetPlayBackgroundMusic(true);
    Media().PlayBackgroundMusic("menu_music");
    app->AppOptions->SetPlayBackgroundMusic(false);
    Media().PlayBackgroundMusic("meadow_ambience");
    world.StepFrames(1);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "meadow_ambience"), 0u)
        << "switched off, the track is not changed";
    EXPECT_TRUE(Media().GetBackgroundMusic()->IsPlaying()) << "and the one playing keeps playing";
    // The music switch is still off here, and stopping works regardless.
    Media().StopBackgroundMusic();
    world.StepFrames(1);
    EXPECT_FALSE(Media().GetBackgroundMusic()->IsPlaying());
}

TEST_F(Player, TheMascotsCriesSurviveAndMutingSilencesEverything) {
    Media().PlaySound("plimo_wiii_1", false, false);
    Media().PlaySound("right_answer", false, false);
    Media().PlayBackgroundMusic("menu_music");
    world.StepFrames(1);
    Media().StopAllSoundsWithoutPlimo();
    world.StepFrames(1);
    EXPECT_EQ(Count(AudioRecord::Kind::Stopped, "right_answer"), 1u);
    EXPECT_EQ(Count(AudioRecord::Kind::Stopped, "plimo_wiii_1"), 0u);
    EXPECT_EQ(world.Audio().PlayingCount(), 2) << "the cry and the music";

    // No frame is stepped before the check: the stop is recorded within the call itself.
    Media().SetIsMuted(true);
    EXPECT_EQ(Count(AudioRecord::Kind::Stopped, "plimo_wiii_1"), 1u)
        << "muting stops every sound first";
    Media().PlaySound("a", false, false);
    Media().DeferredSoundPlay("b", 50, false);
    Media().PlaySoundsLine({"a"});
    // Long enough for the play delayed by 50 ms to have come due, had it not been refused.
    world.StepSeconds(0.2);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "a"), 0u);
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "b"), 0u);
    Media().SetIsMuted(false);
    Media().PlaySound("a", false, false);
    world.StepFrames(1);
    // Exactly one start: the plays refused while muted are not made up for afterwards.
    EXPECT_EQ(Count(AudioRecord::Kind::Started, "a"), 1u);

    Media().Clear();
    world.StepFrames(1);
    EXPECT_TRUE(Media().NameSoundMap.empty());
    EXPECT_EQ(Sources(), 1u) << "only the music's source is left";
}

namespace {

// The grown-ups' volumes scale what plays: the music's level (as it fades) and every effect,
// at once when they change and from the start of what plays later.
TEST_F(Player, TheStoredVolumesScaleTheMusicAndTheEffects) {
    // Lets the 0.75 s fade begun at creation reach the loud level, so that no running fade
    // disturbs the next checks.
    world.StepSeconds(1);
    Media().PlayBackgroundMusic("menu_music");
    world.StepFrames(1);
    EXPECT_NEAR(MusicVolume(), game::MediaPlayer::LoudVolume, 1e-4f);
    app->AppOptions->SetMusicVolume(0.5f);
    app->AppOptions->SetSoundVolume(0.2f);
    // Brings the volumes just stored to the music source without waiting for a fade or a new
    // track.
    Media().ApplyVolumes();
    EXPECT_NEAR(MusicVolume(), 0.25f, 1e-4f) << "half of the loud level, at once";
    Media().MakeBackgroundMusicQuiet();
    world.StepSeconds(1);
    // The fade runs between unscaled levels and the option's factor is applied on top, so it ends
    // at half the quiet level.
    EXPECT_NEAR(MusicVolume(), 0.5f * game::MediaPlayer::QuietVolume, 1e-4f) << "the fade is scaled too";
    world.Audio().ClearRecords();
    Media().PlaySound("a", false, false);
    world.StepFrames(1);
    const auto started = world.Audio().Find(AudioRecord::Kind::Started, "a");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NEAR(started[0].volume, 0.2f, 1e-4f);
}

} // namespace
