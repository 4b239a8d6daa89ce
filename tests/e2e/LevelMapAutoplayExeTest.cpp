// From fresh options the auto player follows the map's hand into the first levels and back.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(LevelMapAutoplayExe, TheFirstTwoLevelsArePlayedFromTheMapAndTheirProgressIsStored) {
    const std::string log = e2e::TempPath("map_autoplay.log");
    const std::string prefs = e2e::TempPath("map_autoplay.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    ASSERT_EQ(e2e::RunGame({"--headless", "--autoplay", "--seconds", "80", "--seed", "3", "--prefs", prefs,
                            "--log", log})
                  .exitCode,
              0);
    const std::string text = e2e::ReadFile(log);
    EXPECT_GE(CountOf(text, "autoplay: map tap "), 2u) << text;
    EXPECT_NE(text.find("Level 0 of toys done"), std::string::npos) << text;
    EXPECT_NE(text.find("Level 1 of sandpit done"), std::string::npos) << text;

    const e2e::StoredOptions store(prefs);
    EXPECT_GE(store.GetInt("CurrencyValue"), 2) << "each first finish pays a coin";
    EXPECT_GE(store.GetInt("OpenLevelsValue"), 2);
    EXPECT_EQ(store.GetInt("LevelFlag0Value"), 1);
    EXPECT_EQ(store.GetInt("LevelFlag1Value"), 1);
    EXPECT_EQ(store.GetInt("NewLevelOpenValue"), 0) << "the map has shown the last reward";
    EXPECT_GE(store.GetInt("PlimoMapIndexValue"), 1) << "the mascot stands where it flew";
    // The first hat needs two finishes. Without a hats popup in the scene it stays waiting;
    // with one, the popup unlocks it.
    if (text.find("no hats popup") != std::string::npos) {
        EXPECT_EQ(store.GetInt("NewHatValue"), 1);
        EXPECT_EQ(store.GetInt("HatValue"), 0);
    } else {
        EXPECT_EQ(store.GetInt("HatValue"), 1) << text;
        EXPECT_EQ(store.GetInt("NewHatValue"), 0);
        EXPECT_EQ(store.GetInt("NeedToNextHatValue"), 3);
    }
}

} // namespace
