// The real executable with the auto player: the coins of the last level pay a gift in the
// mascot shop, and the options show the purchase.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/e2e/GameProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

using e2e::CountOf;

// Options as a child leaves them after many levels: whole numbers and switches in their stored form.
void Seed(const std::string& prefs, int coins, int openLevels, int giftsBought) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(prefs, log, clock);
    // One option takes two rows: number("Currency", 35) writes CurrencyValue = 35 and CurrencyType
    // = "Int". A flag differs only in its type text, "Boolean", and in its value being fixed at 1.
    auto number = [&](const std::string& key, int value) {
        store.SetInt(key + "Value", value);
        store.SetText(key + "Type", "Int");
    };
    auto flag = [&](const std::string& key) {
        store.SetInt(key + "Value", 1);
        store.SetText(key + "Type", "Boolean");
    };
    number("Currency", coins);
    number("EarnedCurrency", coins);
    number("OpenLevels", openLevels);
    number("PrevOpenLevel", openLevels);
    // The index counts from zero: 35 open levels give 34, the same number as the last LevelFlag
    // written below.
    number("PlimoMapIndex", openLevels - 1);
    number("NeedToNextHat", 40); // no hat on the way
    for (int level = 0; level < openLevels; ++level)
        flag("LevelFlag" + std::to_string(level));
    // Gifts are keyed from zero while their badges count from one, so giftsBought = 4 writes Gift0
    // to Gift3 with badges 1 to 4.
    for (int gift = 0; gift < giftsBought; ++gift) {
        flag("Gift" + std::to_string(gift));
        number("GiftBadge" + std::to_string(gift), gift + 1);
    }
    number("SortMasterLevel", giftsBought);
    // ASSERT macros leave the function with a plain return, so Seed has to stay void.
    ASSERT_TRUE(store.Save());
}

// The 35 seeded coins are exactly the price of one gift, so the purchase leaves none. Coins found
// afterwards were earned on the map that started over, which is why they can be compared with the
// count of open levels.
TEST(PlimoShopExe, WithEveryLevelFinishedTheCoinsBuyAGiftAndTheMapStartsOver) {
    const std::string log = e2e::TempPath("shop_first.log");
    const std::string prefs = e2e::TempPath("shop_first.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    Seed(prefs, 35, 35, 0); // every level finished once, one coin each
    const e2e::GameRun run = e2e::RunGame({"--headless", "--size", "800x480", "--autoplay", "--seconds", "40",
                                           "--seed", "5", "--prefs", prefs, "--log", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_NE(text.find("autoplay: to the shop with 35 coins"), std::string::npos) << text;
    EXPECT_NE(text.find("Gift 1 bought for 35 coins"), std::string::npos) << text;
    EXPECT_NE(text.find("autoplay: back from the shop"), std::string::npos) << text;
    EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;

    engine::Log readLog;
    readLog.SetEcho(false);
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(prefs, readLog, clock);
    EXPECT_EQ(store.GetInt("Gift0Value"), 1);
    EXPECT_EQ(store.GetInt("GiftBadge0Value"), 1);
    EXPECT_EQ(store.GetInt("SortMasterLevelValue"), 1);
    EXPECT_EQ(store.GetInt("AllLevelsOpenValue"), 1);
    // The map started over: the levels played since (if any) each paid a coin again.
    const int replayed = store.GetInt("OpenLevelsValue");
    EXPECT_LT(replayed, 5);
    EXPECT_EQ(store.GetInt("CurrencyValue"), replayed);
    // Seed set this flag to 1. Level 20 lies well past the fewer than five levels that may have
    // been replayed, so a 0 here comes from the new start.
    EXPECT_EQ(store.GetInt("LevelFlag20Value"), 0);
}

// Four gifts are seeded as bought, Gift0 to Gift3, which leaves Gift4: "Gift 5" in the log, with
// badge 5. Of the 40 coins 5 remain.
TEST(PlimoShopExe, TheLastGiftIsBoughtAndNothingMoreIsOffered) {
    const std::string log = e2e::TempPath("shop_last.log");
    const std::string prefs = e2e::TempPath("shop_last.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    Seed(prefs, 40, 35, 4);
    const e2e::GameRun run = e2e::RunGame({"--headless", "--size", "800x480", "--autoplay", "--seconds", "25",
                                           "--seed", "5", "--prefs", prefs, "--log", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    // The pattern leaves out the gift's number, so a second purchase of whatever gift would raise
    // the count.
    EXPECT_EQ(CountOf(text, " bought for 35 coins"), 1u) << text;
    EXPECT_NE(text.find("Gift 5 bought"), std::string::npos) << text;
    EXPECT_EQ(CountOf(text, "autoplay: to the shop"), 1u) << "nothing left to buy: " << text;

    engine::Log readLog;
    readLog.SetEcho(false);
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(prefs, readLog, clock);
    EXPECT_EQ(store.GetInt("AllGiftsBoughtValue"), 1);
    EXPECT_EQ(store.GetInt("CurrencyValue"), 5);
    EXPECT_EQ(store.GetInt("GiftBadge4Value"), 5);
    EXPECT_EQ(store.GetInt("OpenLevelsValue"), 35) << "no new start after the last gift";
    EXPECT_EQ(store.GetInt("LevelFlag34Value"), 1);
}

// The kill library in the game's environment; a sanitized game takes it after its runtime.
e2e::RunSettings KillAtSync(long sync, const std::string& countFile) {
    // With sync 0 the variable that asks for a kill is left out, so the game runs to its end and
    // the count file receives the number of syncs. That number is the upper bound for the later
    // runs, which pass a sync from 1 up and no count file.
    e2e::RunSettings s;
    s.env.push_back({"LD_PRELOAD", SORTING_GAME_SYNC_KILL});
    const char* asan = std::getenv("ASAN_OPTIONS");
    // AddressSanitizer refuses to start when a preloaded library comes ahead of its runtime; this
    // option turns that check off. Options already set are kept and joined by a colon:
    // "detect_leaks=0" becomes "detect_leaks=0:verify_asan_link_order=0".
    s.env.push_back({"ASAN_OPTIONS", std::string(asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"});
    if (sync > 0) s.env.push_back({"SORTING_GAME_KILL_AT_SYNC", std::to_string(sync)});
    if (!countFile.empty()) s.env.push_back({"SORTING_GAME_SYNC_COUNT_FILE", countFile});
    return s;
}

void RemoveDb(const std::string& prefs) {
    // A killed game can leave SQLite's side files behind. An old log beside a newly seeded
    // database must not play a part in the next round.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((prefs + suffix).c_str());
}

TEST(PlimoShopExe, AKillAtAnyDiskSyncOfAPurchaseLeavesTheCoinsAndTheGiftAgreeing) {
    const std::string prefs = e2e::TempPath("shop_kill.db");
    const std::string log = e2e::TempPath("shop_kill.log");
    const std::string countFile = e2e::TempPath("shop_kill.count");
    // Into the shop from the map with 40 coins; the first gift is bought about 6 s in.
    const std::vector<std::string> args{"--headless", "--size", "640x480", "--autoplay", "--seconds", "8",
                                        "--seed", "5", "--prefs", prefs, "--log", log};
    RemoveDb(prefs);
    Seed(prefs, 40, 3, 0);
    const e2e::GameRun whole = e2e::RunGame(args, KillAtSync(0, countFile));
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_NE(e2e::ReadFile(log).find("Gift 1 bought"), std::string::npos) << e2e::ReadFile(log);
    const long syncs = std::atol(e2e::ReadFile(countFile).c_str());
    ASSERT_GT(syncs, 0) << "the library counted no disk sync";
    int bought = 0, notBought = 0;
    // The loop relies on equal arguments and an equal seed giving equal runs: sync k of the
    // counting run has to come up again here. The exit code below proves that it did, since a run
    // that missed its kill would end with 0 instead of 137 (128 + 9).
    for (long k = 1; k <= syncs; ++k) {
        SCOPED_TRACE("killed at disk sync " + std::to_string(k) + " of " + std::to_string(syncs));
        RemoveDb(prefs);
        Seed(prefs, 40, 3, 0);
        const e2e::GameRun run = e2e::RunGame(args, KillAtSync(k, ""));
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << run.err;
        engine::Log readLog;
        readLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, readLog, clock);
        // The gift's own row decides which of two states the other rows must show: 40 coins and no
        // trace of the gift, or 40 - 35 = 5 coins with level, badge and type in place. A mixture
        // means the purchase was split by the kill.
        const bool gift = store.GetInt("Gift0Value") == 1;
        (gift ? bought : notBought) += 1;
        EXPECT_EQ(store.GetInt("CurrencyValue"), gift ? 5 : 40);
        EXPECT_EQ(store.GetInt("SortMasterLevelValue"), gift ? 1 : 0);
        EXPECT_EQ(store.GetInt("GiftBadge0Value"), gift ? 1 : 0);
        EXPECT_EQ(store.GetText("Gift0Type"), gift ? "Boolean" : "");
    }
    std::cout << "[ figures  ] " << syncs << " disk syncs in the run; killed at each: " << notBought
              << " before the purchase, " << bought << " after it\n";
    // Both outcomes must turn up; otherwise the kills all fell on one side of the purchase and the
    // loop has not tested it.
    EXPECT_GT(notBought, 0);
    EXPECT_GT(bought, 0);
}

} // namespace
