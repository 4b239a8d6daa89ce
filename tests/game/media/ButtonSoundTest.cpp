/*
 * Presses and releases a button in the middle of the screen and reads from the audio device's
 * record which click sounds were started. The fixture builds an application, a start page and the
 * button anew for each test and loads them once everything is in place. Tests then drive the
 * pointer, step frames and count the clicks, and the count keeps growing through a test.
 */
#include "game/media/ButtonSound.h"

#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <set>

using engine::AudioRecord;
using test::TempAssets;

namespace {

// Gives the application a page to start with; nothing on it is tested.
class StartPage final : public orvanta::PageBase {};

// The game's application with our click sounds and a button in the middle of the screen.
struct Clicks : testing::Test {
    // Loading is deferred so that the constructor can hand over the sounds and the start page
    // before it loads the scene itself.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    TempAssets assets{world.Log()};
    game::Application* app = nullptr;
    game::ButtonSound* sound = nullptr;
    const engine::Vector2 onButton{960, 540};

    Clicks() {
        // The registry is shared by the whole process, so it is cleared before and after each test
        // to keep one test's application out of the next.
        orvanta::EntryPointBase::ResetRegistry();
        // The name "music" lacks the "button_click_" prefix, so Started leaves it out of its
        // count.
        for (const char* name : {"button_click_1", "button_click_2", "button_click_3", "music"})
            assets.Write(std::string("Sounds/") + name + ".wav", TempAssets::Wav(0.1));
        world.Audio();
        engine::SceneObject& ui = world.Scene().CreateObject("UI Root");
        ui.AddComponent<engine::UICamera>();
        engine::SceneObject& root = world.Scene().CreateObject("Application", &ui.GetTransform());
        app = &root.AddComponent<game::Application>(world.Store());
        app->Assets = assets.Shared();
        app->StartPage =
            &world.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<StartPage>();
        engine::SceneObject& button = world.Scene().CreateObject("Button", &ui.GetTransform());
        // Centred on the screen, it reaches 100 units to each side of the point that the tests
        // press.
        button.AddComponent<engine::BoxCollider>().SetSize({200, 200, 0});
        sound = &button.AddComponent<game::ButtonSound>();
        world.Scene().Load();
        world.StepFrames(1);
    }
    ~Clicks() override { orvanta::EntryPointBase::ResetRegistry(); }

    // The clicks that started, one per moment: replaying a sound restarts its voice, which the
    // device may record more than once at the same instant.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        // Earlier than any record, so the first click always counts. Two records at one instant
        // give one name, and a click at a later time gives the next.
        double last = -1;
        for (const AudioRecord& r : world.Audio().Find(AudioRecord::Kind::Started))
            if (r.clip.rfind("button_click_", 0) == 0 && r.time != last) {
                names.push_back(r.clip);
                last = r.time;
            }
        return names;
    }
};

TEST_F(Clicks, APressPlaysOneOfOurClicksAtRandomOverWhatPlays) {
    app->AppMediaPlayer->PlaySound("music", false, true);
    world.StepFrames(1);
    std::set<std::string> heard;
    // Thirty presses make a missing sound very unlikely: with three equally likely clicks, the
    // chance that one never comes up is about 3 x (2/3)^30, or 1 in 64,000.
    for (int i = 0; i < 30; ++i) {
        world.Press(onButton);
        world.StepFrames(1);
        // An assertion, not an expectation, because the last name is read below and the list must
        // not be empty by then.
        ASSERT_EQ(Started().size(), static_cast<std::size_t>(i + 1))
            << "one click per press, none on release";
        world.Release(onButton);
        world.StepFrames(1);
        ASSERT_EQ(Started().size(), static_cast<std::size_t>(i + 1));
        heard.insert(Started().back());
    }
    EXPECT_EQ(heard.size(), 3u) << "all three clicks come up";
    EXPECT_TRUE(world.Audio().Find(AudioRecord::Kind::Stopped, "music").empty())
        << "the music goes on";
}

TEST_F(Clicks, TheReleaseTriggerPlaysOnReleaseAndOtherTriggersNotHere) {
    // Changed after loading, so the button has to look at its trigger when the pointer acts, not
    // once at the start.
    sound->Trigger = game::ButtonSound::PlaySoundTrigger::OnRelease;
    world.Press(onButton);
    world.StepFrames(1);
    EXPECT_TRUE(Started().empty());
    world.Release(onButton);
    world.StepFrames(1);
    EXPECT_EQ(Started().size(), 1u);

    sound->Trigger = game::ButtonSound::PlaySoundTrigger::OnClick;
    world.Tap(onButton);
    // Still the one click from the release above, so the tap added nothing, neither on its press
    // nor on its release.
    EXPECT_EQ(Started().size(), 1u);
}

TEST_F(Clicks, ADisabledOrSilentButtonPlaysNothing) {
    sound->SetEnabled(false);
    world.Tap(onButton);
    EXPECT_TRUE(Started().empty());
    // Enabled again, so the silence that follows is due to the empty list. The log message proves
    // that the tap did reach the button.
    sound->SetEnabled(true);
    sound->AudioClips.clear();
    world.Tap(onButton);
    world.Tap(onButton);
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(world.LogContains("ButtonSound: no sounds to play"));
}

} // namespace
