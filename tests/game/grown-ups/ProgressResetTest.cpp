// "Start again" changes exactly the progress: every other stored key keeps its value.
#include "game/grown-ups/ProgressReset.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/options/OptionsProvider.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Stores a value under each progress key and each setting, takes a snapshot, runs the reset and
// compares the raw store with the snapshot. Checking the raw entries catches a setting that was
// touched by mistake even if no getter below asks for it.
TEST(ProgressReset, ClearsExactlyTheProgressAndKeepsTheRest) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    engine::MemoryKeyValueStore store;
    game::OptionsProvider options(store, log, clock);
    // A child's progress on three levels and two gifts...
    options.SetOpenLevels(3);
    // Flags 0 to 2 match the three open levels, which is why the expected set holds LevelFlag0 to
    // LevelFlag2.
    for (int i = 0; i < 3; ++i) options.SaveLevelFlag(i, true);
    options.SetAllLevelsOpen(true);
    options.SetNewLevelOpen(true);
    options.SetPrevOpenLevel(2);
    options.SetPlimoMapIndex(2);
    options.SetCurrency(4);
    options.SetEarnedCurrency(6);
    options.SetCurrentPlimoHat(1);
    options.SetPlimoHatProgress(1);
    options.SetOpenNewHat(true);
    options.SetAllHatsOpen(true);
    options.SetNeedToNextHat(3);
    options.SetNewHatStep(1);
    options.SaveGift(0, true);
    // The badge reads 1 after a reset, so 0 is stored here. Storing 1 would leave the key
    // unchanged and out of the set of changed keys.
    options.SaveGiftBadge(0, 0);
    options.SetSortMasterLevel(1);
    options.SetAllGiftsBought(true);
    // ...and what is not progress.
    options.SetLaunchCount(9);
    (void)options.GetFirstLaunch();
    options.SetMusicVolume(0.3f);
    options.SetSoundVolume(0.6f);
    options.SetPlayBackgroundMusic(false);
    options.SetPlaySounds(false);
    options.SetTapToPlace(true);
    options.SetShowProgressBar(false);
    options.SetLanguage("German");
    options.SetMbRateWasShowed(true);
    options.ShowNotificationLater("news1", false);
    // This must be a copy, because the store is changed by the reset and would otherwise be
    // compared with itself.
    const auto before = store.Entries();

    game::ProgressReset::Run(options, 35, 5);

    EXPECT_EQ(options.GetOpenLevels(), 0);
    EXPECT_FALSE(options.GetLevelFlag(2));
    // Minus one is the reset value here, since 0 is a usable index.
    EXPECT_EQ(options.GetPlimoMapIndex(), -1);
    EXPECT_EQ(options.GetCurrency(), 0);
    EXPECT_EQ(options.GetCurrentPlimoHat(), 0);
    EXPECT_EQ(options.GetNeedToNextHat(), 2) << "the first hat is two levels away again";
    EXPECT_FALSE(options.GetGift(0));
    EXPECT_EQ(options.GetGiftBadge(0), 1);
    EXPECT_EQ(options.GetSortMasterLevel(), 0);
    // Every key that held something else before keeps it, unless it is progress.
    const std::set<std::string> progress{"OpenLevels", "LevelFlag0", "LevelFlag1", "LevelFlag2", "AllLevelsOpen",
                                         "NewLevelOpen", "PrevOpenLevel", "PlimoMapIndex", "Currency", "EarnedCurrency",
                                         "Hat", "HatProgress", "NewHat", "AllHatsOpen", "NeedToNextHat", "NewHatStep",
                                         "Gift0", "GiftBadge0", "SortMasterLevel", "AllGiftsBought"};
    std::set<std::string> changed;
    // Goes through the old keys, so a key that the reset adds is not looked at.
    for (const auto& [key, value] : before) {
        const auto now = store.Entries().find(key);
        // The reset must overwrite entries and not erase them. The check also guards the iterator
        // that is read next.
        ASSERT_NE(now, store.Entries().end()) << key;
        if (now->second == value) continue;
        ASSERT_TRUE(key.ends_with("Value")) << key << ": a type tag changed";
        // Cuts the five letters of the "Value" suffix, so "OpenLevelsValue" becomes "OpenLevels".
        // A changed key without that suffix has already failed above.
        changed.insert(key.substr(0, key.size() - 5));
    }
    // Equality works both ways: a changed setting is one name too many, and a progress key the
    // reset missed is one too few. For this to hold, each progress value stored above must differ
    // from its reset value.
    EXPECT_EQ(changed, progress);
    EXPECT_EQ(options.GetLaunchCount(), 9);
    EXPECT_FLOAT_EQ(options.GetMusicVolume(), 0.3f);
    EXPECT_EQ(options.GetLanguage(), "German");
}

} // namespace
