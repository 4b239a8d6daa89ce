/*
 * Checks the activity bridge used on a desktop, which takes the same method names as the Android
 * activity. Store methods become web addresses handed to a callback, questions about apps and
 * locale are answered from public fields, and storage is measured on the real file system. What
 * the desktop cannot do is only logged, while a method name the bridge does not know throws. That
 * keeps a misspelt name apart from a call that merely has no effect here.
 */
#include "framework/native-plugins/DesktopActivityBridge.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The bridge is declared last because it is built from the log and from a callback that writes to
// the list of opened addresses.
struct DesktopFixture : ::testing::Test {
    engine::Log log;
    std::vector<std::string> opened;
    orvanta::DesktopActivityBridge bridge{[this](const std::string& url) { opened.push_back(url); },
                                          log};
    DesktopFixture() { log.SetEcho(false); }
};
} // namespace

TEST_F(DesktopFixture, StorePagesOpenAsWebPages) {
    const struct {
        const char* method;
        const char* id;
        const char* url; // empty: nothing opens
    } cases[] = {
        {"openAppInGooglePlay", "com.orvanta.sorting",
         "https://play.google.com/store/apps/details?id=com.orvanta.sorting"},
        {"openAppInAmazonStore", "B0ORVSRT01",
         "https://www.amazon.com/gp/mas/dl/android?p=B0ORVSRT01"},
        {"openAppInSamsungStore", "com.orvanta.sorting",
         "https://galaxystore.samsung.com/detail/com.orvanta.sorting"},
        {"openAppInNookStore", "2940100000011", "https://www.barnesandnoble.com/s/2940100000011"},
        {"openAppInFuhuStore", "com.orvanta.sorting", ""},
        {"openAppInGooglePlay", "com.t.x&hl=de", ""},
        {"openAppInGooglePlay", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.id);
        opened.clear();
        log.Clear();
        bridge.CallVoid(c.method, std::string(c.id));
        // A first character of zero means the empty text. Those rows fail for two reasons, a store
        // without a web page (Fuhu) or an id that is malformed or empty, and both end in one
        // warning and no page.
        if (*c.url) {
            EXPECT_EQ(opened, std::vector<std::string>{c.url});
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        }
    }
}

TEST_F(DesktopFixture, InstalledAppsComeFromTheSetting) {
    bridge.InstalledApps = {"com.t.a", "com.t.c"};
    EXPECT_TRUE(bridge.CallBool("isInstalled", "com.t.a"));
    EXPECT_FALSE(bridge.CallBool("isInstalled", "com.t.b"));
    // Two of the three ids asked about are in the setting, com.t.b is not.
    EXPECT_EQ(bridge.CallInt("getNumberOfInstalledApps", {"com.t.a", "com.t.b", "com.t.c"}), 2);
    EXPECT_EQ(bridge.CallInt("getNumberOfInstalledApps", {}), 0);
    bridge.CountryCode = "DE";
    EXPECT_EQ(bridge.CallString("getCountry"), "DE");
    // Only the country was changed, so the language still has its default.
    EXPECT_EQ(bridge.CallString("getLanguage"), "en");
}

TEST_F(DesktopFixture, NoOtherAppStartsAndNoVibrationHappens) {
    bridge.CallVoid("startAnotherAppAndFinishCurrent", std::string("com.t.a"));
    bridge.CallVoid("vibrate", std::int64_t{120});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("cannot start another app on this device: com.t.a"));
    EXPECT_TRUE(log.Contains("vibrate 120 ms"));
}

TEST_F(DesktopFixture, AMethodTheActivityDoesNotHaveFails) {
    EXPECT_THROW(bridge.CallVoid("openAppInNowhere", std::string("com.t.a")),
                 std::invalid_argument);
    EXPECT_THROW(bridge.CallVoid("vibrat", std::int64_t{1}), std::invalid_argument);
    // Names one letter short show that the match is exact, with no fallback to false or to doing
    // nothing.
    EXPECT_THROW(bridge.CallBool("isInstaled", "com.t.a"), std::invalid_argument);
    EXPECT_THROW(bridge.CallInt("count", {}), std::invalid_argument);
    EXPECT_THROW(bridge.CallString("getCity"), std::invalid_argument);
    // The current folder exists, so it is the getter name that is rejected.
    EXPECT_THROW(bridge.StatFs(".", "getFreeBlocks"), std::invalid_argument);
    EXPECT_TRUE(opened.empty());
}

// The bridge may report any block size, so only the product of count and size is compared with the
// free bytes from the standard library. It is taken in double, which cannot overflow as a 64-bit
// integer could, and a difference of 64 MB is allowed.
TEST_F(DesktopFixture, StorageIsThatOfTheFolderAsked) {
    const auto folder = std::filesystem::temp_directory_path();
    const auto space = std::filesystem::space(folder);
    const std::int64_t blocks = bridge.StatFs(folder.string(), "getAvailableBlocksLong");
    const std::int64_t size = bridge.StatFs(folder.string(), "getBlockSizeLong");
    ASSERT_GT(size, 0);
    // The same file system, measured twice: close (other processes write meanwhile).
    const double measured = static_cast<double>(blocks) * static_cast<double>(size);
    EXPECT_NEAR(measured, static_cast<double>(space.available), 64.0 * 1024 * 1024);
    // A folder that does not exist is a runtime_error, unlike the invalid_argument of an unknown
    // getter: the request was well formed, but the device could not answer it.
    EXPECT_THROW(bridge.StatFs((folder / "no-such-folder-here").string(), "getBlockSizeLong"),
                 std::runtime_error);
}
