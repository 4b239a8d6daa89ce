/*
 * Checks the two plugins that touch no device. The editor plugin writes one Info line per call and
 * gives a fixed answer, so a developer can see what would have happened. The default plugin needs
 * no log, gives fixed answers too, and throws when asked for free space.
 */
#include "engine/core/Log.h"
#include "framework/native-plugins/DefaultNativePlugin.h"
#include "framework/native-plugins/EditorNativePlugin.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

TEST(EditorNativePlugin, EachCallIsOneLogLineAndAFixedAnswer) {
    engine::Log log;
    log.SetEcho(false);
    orvanta::EditorNativePlugin plugin(log);
    // Each row pairs a call with its exact log line; where the call returns something, the answer
    // is checked inside the lambda. The lines are not uniform: CountInstalledApps logs
    // GetCountInstalledApps, and FreeSpace logs its bare name, so changing either text fails here.
    const struct {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[&] { plugin.Vibrate(40); }, "EditorNativePlugin.Vibrate(40)"},
        {[&] { plugin.RateThisApp(); }, "EditorNativePlugin.RateThisApp"},
        {[&] { plugin.OpenAppPage(); }, "EditorNativePlugin.OpenAppPage"},
        {[&] { plugin.RunOtherApp("com.t.a"); }, "EditorNativePlugin.RunOtherApp(com.t.a)"},
        {[&] { plugin.ShowOtherApp("com.t.b"); }, "EditorNativePlugin.ShowOtherApp(com.t.b)"},
        {[&] { plugin.ShowPublisherApps(); }, "EditorNativePlugin.ShowPublisherApps(Orvanta)"},
        {[&] { plugin.ShowPublisherApps("Other"); }, "EditorNativePlugin.ShowPublisherApps(Other)"},
        {[&] { EXPECT_EQ(plugin.CountInstalledApps({"com.t.a"}), 0u); },
         "EditorNativePlugin.GetCountInstalledApps"},
        {[&] { EXPECT_FALSE(plugin.IsAppInstalled("com.t.a")); },
         "EditorNativePlugin.IsAppInstalled"},
        {[&] { EXPECT_EQ(plugin.Country(), "US"); }, "EditorNativePlugin.Country"},
        {[&] { EXPECT_EQ(plugin.Language(), "en"); }, "EditorNativePlugin.Language"},
        {[&] { EXPECT_EQ(plugin.FreeSpace(), 1000); }, "FreeSpace"},
        // A caller's text cannot break the line.
        {[&] { plugin.ShowOtherApp("a\nb"); }, "EditorNativePlugin.ShowOtherApp(a?b)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        c.call();
        // This has to be an assertion that ends the test, because front() on an empty list is
        // undefined.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines().front().message, c.line);
        EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Info);
    }
}

TEST(DefaultNativePlugin, AnswersFixedValuesAndCannotTellFreeSpace) {
    orvanta::DefaultNativePlugin plugin;
    plugin.Vibrate(10);
    plugin.RateThisApp();
    plugin.ShowPublisherApps("x");
    EXPECT_EQ(plugin.CountInstalledApps({"com.t.a"}), 0u);
    EXPECT_FALSE(plugin.IsAppInstalled("com.t.a"));
    EXPECT_EQ(plugin.Country(), "US");
    EXPECT_EQ(plugin.Language(), "en");
    // The default plugin reports free space as a logic_error instead of inventing a number, so a
    // caller must be ready for the exception.
    EXPECT_THROW(plugin.FreeSpace(), std::logic_error);
}
