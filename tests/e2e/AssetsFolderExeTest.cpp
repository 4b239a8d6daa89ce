// --assets points the game at another copy of its files; damage in that copy is said once.
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using e2e::CountOf;

namespace {

// A copy of the game's files in a fresh temporary folder.
std::string CopyOfTheAssets(const std::string& name) {
    const fs::path copy = e2e::TempPath(name);
    fs::remove_all(copy);
    fs::copy(fs::path(SORTING_GAME_SOURCE_ASSETS), copy, fs::copy_options::recursive);
    return copy.string();
}

TEST(AssetsFolderExe, AChosenCopyIsReadAndItsDamageIsSaidOnceNamingTheFile) {
    const std::string copy = CopyOfTheAssets("assets_copy");
    const std::string toy = copy + "/Resources/Art/Toys/toys_car_blue.svg";
    const std::string whole = e2e::ReadFile(toy);
    ASSERT_FALSE(whole.empty());
    std::ofstream(toy, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    fs::remove(copy + "/Resources/Layouts/levels.json");

    const e2e::GameRun run = e2e::RunGame({"--headless", "--seconds", "3", "--game", "toys", "--prefs",
                                           e2e::TempPath("assets_copy.db"), "--assets", copy});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountOf(run.err, "Game files from the folder given with --assets: " + copy + "/Resources"), 1u)
        << run.err;
    EXPECT_EQ(CountOf(run.err, toy + " is not whole"), 1u) << run.err;
    EXPECT_EQ(CountOf(run.err, "levels.json"), 1u) << "a missing file is said once\n" << run.err;
    fs::remove_all(copy);

    // The game's own files say nothing of the kind.
    const e2e::GameRun own = e2e::RunGame({"--headless", "--seconds", "3", "--game", "toys", "--prefs",
                                           e2e::TempPath("assets_own.db")});
    EXPECT_EQ(own.exitCode, 0) << own.err;
    EXPECT_EQ(CountOf(own.err, "is not whole"), 0u) << own.err;
    EXPECT_EQ(CountOf(own.err, "--assets"), 0u) << own.err;
}

} // namespace
