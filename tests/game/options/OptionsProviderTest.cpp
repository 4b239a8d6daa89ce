/*
 * Checks how the options are kept in a key-value store: each option is a pair of records, its name
 * followed by "Value" and by "Type", and the type tag decides how the value is read. Most tests
 * use a store in memory, so they can look at the raw records beneath the provider or plant odd
 * ones there. The last test writes a SQLite file and opens it a second time. Defaults come from
 * the getters and not from the store, which is why reading a fresh install leaves the store empty.
 */
#include "game/options/OptionsProvider.h"

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using game::OptionsProvider;

namespace {
// The provider works on the three objects declared before it, so it has to stay the last member:
// it is then built after them and destroyed before them.
struct Options {
    engine::Log log;
    engine::VirtualClock clock;
    engine::MemoryKeyValueStore store;
    OptionsProvider options{store, log, clock};
    // Lines are still kept in the log, where the tests count and search them; only the echo is
    // off.
    Options() { log.SetEcho(false); }
};
} // namespace

TEST(OptionsProvider, AFreshInstallReadsEveryDefault) {
    Options o;
    auto& p = o.options;
    // Truth values are converted to 0 and 1, so that one table can hold flags, counts and indexes
    // alike.
    struct Case {
        const char* name;
        int value;
        int expected;
    };
    // Every getter runs while this table is being built, so all the reads are over before the
    // store is checked for entries. The defaults other than 0 need the most care when a getter is
    // changed: with no record, music and sounds are on, the hat counter is 2 and the map index is
    // -1.
    const Case cases[] = {
        {"LaunchCount", p.GetLaunchCount(), 0},
        {"MbRateWasShowed", p.GetMbRateWasShowed(), 0},
        {"IsShowNotificationLater", p.IsShowNotificationLater("42"), 1},
        {"IsPromoShown", p.IsPromoShown("Spring"), 0},
        {"NeedToShowCorvilloPromo", p.GetNeedToShowCorvilloPromo(), 1},
        {"CorvilloPromoShowsCount", p.GetCorvilloPromoShowsCount(), 0},
        {"Currency", p.GetCurrency(), 0},
        {"OpenLevels", p.GetOpenLevels(), 0},
        {"CurrentPlimoHat", p.GetCurrentPlimoHat(), 0},
        {"PlimoHatProgress", p.GetPlimoHatProgress(), 0},
        {"OpenNewHat", p.GetOpenNewHat(), 0},
        {"AllHatsOpen", p.GetAllHatsOpen(), 0},
        {"GetLevelFlag", p.GetLevelFlag(0), 0},
        {"AllLevelsOpen", p.GetAllLevelsOpen(), 0},
        {"NewLevelOpen", p.GetNewLevelOpen(), 0},
        {"PrevOpenLevel", p.GetPrevOpenLevel(), 0},
        {"NeedToNextHat", p.GetNeedToNextHat(), 2},
        {"NewHatStep", p.GetNewHatStep(), 0},
        {"GetGift", p.GetGift(2), 0},
        {"GetGiftBadge", p.GetGiftBadge(2), 1},
        {"SortMasterLevel", p.GetSortMasterLevel(), 0},
        {"AllGiftsBought", p.GetAllGiftsBought(), 0},
        {"PlayBackgroundMusic", p.GetPlayBackgroundMusic(), 1},
        {"PlaySounds", p.GetPlaySounds(), 1},
        {"PlimoMapIndex", p.GetPlimoMapIndex(), -1},
        {"EarnedCurrency", p.GetEarnedCurrency(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_TRUE(o.store.Entries().empty()) << "reads must not write (FirstLaunch aside)";
}

// An option with a number has it between name and suffix, as in LevelFlag3Value, and a flag is
// stored as the integer 1 with the tag "Boolean".
TEST(OptionsProvider, WritesUseTheValueAndTypeKeys) {
    Options o;
    o.options.SaveLevelFlag(3, true);
    o.options.SetCurrency(7);
    o.options.SetPlimoMapIndex(-1);
    EXPECT_EQ(o.store.GetInt("LevelFlag3Value"), 1);
    EXPECT_EQ(o.store.GetText("LevelFlag3Type"), "Boolean");
    EXPECT_EQ(o.store.GetInt("CurrencyValue"), 7);
    EXPECT_EQ(o.store.GetText("CurrencyType"), "Int");
    EXPECT_TRUE(o.options.GetLevelFlag(3));
    // Level 30 begins with the same digit as level 3 but has a key of its own, and with no record
    // there it reads as false.
    EXPECT_FALSE(o.options.GetLevelFlag(30));
    EXPECT_EQ(o.options.GetCurrency(), 7);
}

TEST(OptionsProvider, OddStoredRecordsReadAsDefaults) {
    Options o;
    // A Boolean whose integer is 2 is false.
    o.store.SetInt("PlaySoundsValue", 2);
    o.store.SetText("PlaySoundsType", "Boolean");
    // The default here is true, so a false answer proves that the planted record was read and not
    // passed over.
    EXPECT_FALSE(o.options.GetPlaySounds());
    // A value without its type record reads as the default.
    o.store.SetInt("NeedToNextHatValue", 9);
    EXPECT_EQ(o.options.GetNeedToNextHat(), 2);
    // An empty tag reads as the default, silently.
    o.store.SetInt("CurrencyValue", 5);
    o.store.SetText("CurrencyType", "");
    EXPECT_EQ(o.options.GetCurrency(), 0);
    EXPECT_EQ(o.log.Count(engine::LogLevel::Error), 0u);
    // An unknown tag (case matters) logs once per read and gives the default.
    o.store.SetInt("OpenLevelsValue", 4);
    o.store.SetText("OpenLevelsType", "int");
    // With the tag "Int" the same record would read as 4.
    EXPECT_EQ(o.options.GetOpenLevels(), 0);
    EXPECT_TRUE(o.log.Contains("GetValueOrDefault: typeName int is not suported."));
}

TEST(OptionsProvider, EveryTypeRoundTripsThroughTheStore) {
    Options o;
    using V = orvanta::OptionsProviderBase::Value;
    const engine::DateTime when{2026, 12, 23, 14, 5, 9};
    // The text and the character go beyond ASCII to show that they survive storing, and 2.5 has an
    // exact binary form, so comparing for equality is sound.
    const V values[] = {V(42), V(2.5f), V(std::string("grün")), V(true), V(u'ß'), V(when)};
    // Matched to the values by position: a new type needs an entry at the same place in both
    // lists.
    const char* tags[] = {"Int", "Float", "String", "Boolean", "Char", "DateTime"};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::string name = "Opt" + std::to_string(i);
        o.options.Save(name, values[i]);
        EXPECT_EQ(o.store.GetText(name + "Type"), tags[i]);
        // The default handed in is the empty value, so falling back to it would fail the
        // comparison instead of hiding a lost record.
        EXPECT_EQ(o.options.GetValueOrDefault(name, V()), values[i]) << tags[i];
    }
    // The empty value stores nothing.
    o.options.Save("Nothing", V());
    EXPECT_FALSE(o.options.ContainsPref("Nothing"));
}

// The first read stores the clock's local time and later reads return what was stored, so this
// getter writes, unlike those in the table of defaults.
TEST(OptionsProvider, FirstLaunchIsTheMomentOfTheFirstRead) {
    Options o;
    o.clock.SetLocalNow({2026, 3, 1, 8, 30, 0});
    const engine::DateTime first = o.options.GetFirstLaunch();
    EXPECT_EQ(first, (engine::DateTime{2026, 3, 1, 8, 30, 0}));
    // Four hours on, a getter that asked the clock again would answer 12:30 instead of 8:30.
    o.clock.AdvanceRealtime(4 * 3600);
    EXPECT_EQ(o.options.GetFirstLaunch(), first);
    EXPECT_EQ(o.store.GetText("FirstLaunchType"), "DateTime");
}

TEST(OptionsProvider, ProgressSurvivesAReopenOfTheOptionsFile) {
    // The process id keeps runs at the same time apart, and the directory is emptied first in case
    // an earlier run left a file.
    const auto dir = std::filesystem::temp_directory_path() / ("options-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto path = dir / "options.db";
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    {
        // The inner block closes this store before the next one opens the same path, so what is
        // read later can only come from the file.
        engine::SqliteKeyValueStore store(path, log, clock);
        OptionsProvider options(store, log, clock);
        options.SetCurrency(3);
        options.SaveLevelFlag(12, true);
        options.SetPlaySounds(false);
    }
    {
        engine::SqliteKeyValueStore store(path, log, clock);
        OptionsProvider options(store, log, clock);
        EXPECT_EQ(options.GetCurrency(), 3);
        EXPECT_TRUE(options.GetLevelFlag(12));
        // False is not the default, so it must have come from the file; the music switch below was
        // not written and still reads as its default.
        EXPECT_FALSE(options.GetPlaySounds());
        EXPECT_TRUE(options.GetPlayBackgroundMusic());
    }
    // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the
    // test.
    std::filesystem::remove_all(dir);
}
