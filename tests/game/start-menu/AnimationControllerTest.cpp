// The start menu's characters: their random rhythm, taps, sounds and the costume cycle.
#include "tests/game/start-menu/StartMenuWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using startmenutest::StartMenuWorld;

// Animations started since the last call, by watching track 0 each frame.
struct Watch {
    StartMenuWorld& w;
    std::vector<std::pair<double, std::string>> started; // time, animation
    // Keeping the entries alive matters: if an old one were freed, a new entry could get the same
    // address and be taken for the one already seen.
    std::shared_ptr<engine::TrackEntry> lastCat, lastHippo;
    void Step(double seconds) {
        const double end = w.Now() + seconds;
        // The small margin absorbs rounding in the summed frame times, which could otherwise cost
        // one frame too many.
        while (w.Now() < end - 1e-9) {
            w.world.StepFrames(1);
            Look(w.cat, lastCat);
            Look(w.hippo, lastHippo);
        }
    }
    // A new entry that is neither an idle loop nor the second half of a costume change.
    void Look(game::AnimationController* c, std::shared_ptr<engine::TrackEntry>& last) {
        auto entry = c->Skeleton->GetCurrent(0);
        // A looping entry is an idle, and a name ending in "_out" is the closing half of a costume
        // change. Counting either would report one character's turn twice or report none at all as
        // a turn.
        if (entry && entry != last && !entry->GetLoop() &&
            !entry->GetAnimationName().ends_with("_out"))
            started.emplace_back(w.Now(), entry->GetAnimationName());
        // Stored even when the entry was filtered out, so the comparison is with the previous
        // frame and not with the last counted start.
        last = entry;
    }
};

TEST(StartMenuCharacters, EveryThreeSecondsOneRandomCharacterPlaysEachAboutAsOften) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    EXPECT_EQ(w.Playing(w.cat), "cat_idle");
    EXPECT_EQ(w.Playing(w.hippo), "hippo_idle");
    const double shown = w.shownAt;
    Watch watch{w, {}, {}, {}};
    // Ticks at 3, 6, ... 60 seconds make 20, and the extra half second lets the last one arrive
    // despite small delays.
    watch.Step(60.5);
    ASSERT_EQ(watch.started.size(), 20u) << "one animation per tick";
    // Timer ticks come on the fixed step after the interval has run out.
    int cats = 0;
    for (std::size_t i = 0; i < watch.started.size(); ++i) {
        // The first gap is measured from the moment the page was shown, since no earlier animation
        // exists.
        const double previous = i == 0 ? shown : watch.started[i - 1].first;
        EXPECT_NEAR(watch.started[i].first - previous, 3.0, 0.04) << i;
        if (watch.started[i].second == "cat_animation") ++cats;
    }
    // An even choice averages 10 of 20. The wide limits leave room for chance while still catching
    // a choice that leans heavily to one character.
    EXPECT_GE(cats, 5);
    EXPECT_LE(cats, 15);
    EXPECT_EQ(w.Started("cat_meow"), static_cast<std::size_t>(cats));
    // Whatever the cat didn't play was the hippo's, and each of its turns must start exactly one
    // of the two splash sounds.
    EXPECT_EQ(w.Started("splash_1") + w.Started("splash_2"), static_cast<std::size_t>(20 - cats));
}

TEST(StartMenuCharacters, AfterATapTheNextTickRestsAndTheRhythmSlowsToSevenSeconds) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    const double shown = w.shownAt;
    Watch watch{w, {}, {}, {}};
    watch.Step(3.5); // one automatic animation at 3 s
    ASSERT_EQ(watch.started.size(), 1u);
    w.world.StepSeconds(0.6); // let it end
    w.cat->Button->OnClick();
    EXPECT_TRUE(w.cat->Clicked);
    // Dropping the automatic animation makes the tap the first entry, so the loop below can start
    // at index 1.
    watch.started.clear();
    watch.Step(20.0);
    ASSERT_GE(watch.started.size(), 2u);
    EXPECT_EQ(watch.started[0].second, "cat_animation") << "the tap";
    std::vector<double> automatic;
    for (std::size_t i = 1; i < watch.started.size(); ++i)
        automatic.push_back(watch.started[i].first - shown);
    // The watch ends about 24.1 seconds after the page was shown (3.5 + 0.6 + 20). Automatic
    // animations at about 13 and 20 seconds fall inside it, and the next, at about 27, does not.
    ASSERT_EQ(automatic.size(), 2u);
    EXPECT_NEAR(automatic[0], 6.0 + 7.0, 0.1) << "the tick at 6 s rests; the next comes 7 s later";
    EXPECT_NEAR(automatic[1] - automatic[0], 7.0, 0.04);
    // The flag was set by the tap and is clear again by now, so one tap costs one rest and not all
    // later ticks.
    EXPECT_FALSE(w.cat->Clicked);
}

TEST(StartMenuCharacters, ATapWhileTheCharacterAnimatesDoesNothingAndIsNotCounted) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    // The whole test takes about 1.2 seconds, which is less than the first three-second tick, so
    // no automatic animation can mix with the calls made here.
    w.world.StepSeconds(0.5);
    w.cat->PlayAnimation(); // as a tick would
    w.world.StepFrames(3);
    ASSERT_FALSE(w.cat->IsEnable());
    // The entry itself is kept and not just its name: a restart of the same animation would have
    // the same name but a different entry.
    const auto entry = w.cat->Skeleton->GetCurrent(0);
    w.cat->Button->OnClick();
    w.world.StepFrames(1);
    EXPECT_FALSE(w.cat->Clicked) << "only a tap that starts the animation counts";
    EXPECT_EQ(w.cat->Skeleton->GetCurrent(0), entry) << "the running animation goes on";
    EXPECT_EQ(w.Started("cat_meow"), 1u);
    w.world.StepSeconds(0.6);
    EXPECT_TRUE(w.cat->IsEnable());
    EXPECT_EQ(w.Playing(w.cat), "cat_animation") << "it rests on the animation's last pose";
    w.cat->Button->OnClick();
    EXPECT_TRUE(w.cat->Clicked);
    EXPECT_EQ(w.Started("cat_meow"), 2u);
}

TEST(StartMenuCharacters,
     TheHidingCharacterCyclesItsFiveCostumesWithoutRepeatsAndAlternatesItsSounds) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    EXPECT_EQ(w.hippo->Skeleton->GetSkinName(), "1");
    std::vector<int> skins;
    std::string last = "1";
    for (int tap = 0; tap < 24; ++tap) {
        w.hippo->Button->OnClick();
        // Sixty frames give a tap about a second to play out before the next one, as a tap during
        // an animation is ignored. Looking at the skin after each frame catches the change
        // wherever in the animation it falls.
        for (int f = 0; f < 60; ++f) {
            w.world.StepFrames(1);
            const std::string now = w.hippo->Skeleton->GetSkinName();
            if (now != last) skins.push_back(std::stoi(now));
            last = now;
        }
    }
    ASSERT_GE(skins.size(), 24u);
    EXPECT_NE(skins[0], 1) << "the first cycle starts without the skin shown at first";
    // The order is random, so the first four changes are compared as a set. Skin 1 was already on
    // show and must wait for a later cycle.
    std::set<int> firstCycle(skins.begin(), skins.begin() + 4);
    EXPECT_EQ(firstCycle, (std::set<int>{2, 3, 4, 5}));
    // Each cycle shows the four skins other than the one it starts from, so with that one
    // every skin is seen once.
    for (std::size_t at = 4; at + 4 <= skins.size(); at += 4) {
        std::set<int> cycle(skins.begin() + static_cast<long>(at),
                            skins.begin() + static_cast<long>(at) + 4);
        EXPECT_EQ(cycle.size(), 4u) << "cycle from " << at;
        EXPECT_FALSE(cycle.contains(skins[at - 1])) << "cycle from " << at;
    }
    for (std::size_t i = 1; i < skins.size(); ++i)
        EXPECT_NE(skins[i], skins[i - 1]) << i;

    const auto sounds = w.world.Audio().Find(engine::AudioRecord::Kind::Started);
    std::vector<std::string> splashes;
    for (const auto& r : sounds)
        if (r.clip.rfind("splash_", 0) == 0) splashes.push_back(r.clip);
    ASSERT_GE(splashes.size(), 4u);
    EXPECT_EQ(splashes[0], "splash_2") << "the second name first";
    // There are just two splash names, so never repeating the previous one means strict
    // alternation.
    for (std::size_t i = 1; i < splashes.size(); ++i)
        EXPECT_NE(splashes[i], splashes[i - 1]);
}

} // namespace
