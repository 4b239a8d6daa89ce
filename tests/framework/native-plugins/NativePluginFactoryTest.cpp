/*
 * Checks which plugin the factory makes and that plugin and catalogue follow the application's
 * settings. Without an application it is the default plugin, with one on the desktop the editor
 * plugin, and with an activity passed in the Android plugin. The application is found through a
 * static registry that outlives a single test, so it is reset before and after use.
 */
#include "framework/native-plugins/NativePluginFactory.h"

#include "framework/application/ApplicationBase.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/native-plugins/AndroidNativePlugin.h"
#include "framework/native-plugins/DefaultNativePlugin.h"
#include "framework/native-plugins/DesktopActivityBridge.h"
#include "framework/native-plugins/EditorNativePlugin.h"
#include "framework/pages/PageBase.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

class TestApplication final : public ApplicationBase {
protected:
    // Current is set before the base class awakes, so whatever runs in there can already find this
    // application.
    void Awake() override {
        Current = this;
        ApplicationBase::Awake();
    }
};

// The registry's application with a catalogue in its resources.
struct AppWorld {
    // Loading is deferred so that the objects and their settings can be put together first; the
    // constructor calls Load() itself once they are complete. The world comes before the assets,
    // which use its log.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    test::TempAssets assets{world.Log()};
    TestApplication* app = nullptr;

    AppWorld() {
        EntryPointBase::ResetRegistry();
        assets.Write("AppsData.json", R"({
         "buldsRelations": [{"full": "amazonFull", "free": "amazonFree"}],
         "apps": [{"shortName": "home", "googlePlayFree": {"id": "com.t.home.free"},
                   "amazonFree": {"id": "B0HOMEFREE"}}]})");
        engine::SceneObject& root = world.Scene().CreateObject("Application");
        app = &root.AddComponent<TestApplication>();
        // These settings have to be in place before Load() below.
        app->ShortName = "home";
        app->BuildName = "googlePlayFree";
        app->Assets = assets.Shared();
        app->StartPage =
            &world.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<PageBase>();
        world.Scene().Load();
    }
    // The body of a destructor runs before the members are destroyed, so the registry lets go of
    // the application while the world that owns it still exists.
    ~AppWorld() { EntryPointBase::ResetRegistry(); }

    const std::vector<std::string>& Opened() { return world.Scene().GetApplication().OpenedUrls(); }
};

} // namespace

TEST(NativePluginFactory, WithoutAnApplicationTheBridgeIsSilent) {
    EntryPointBase::ResetRegistry();
    NativePluginFactory factory;
    const auto plugin = factory.GetNativePlugin();
    EXPECT_NE(dynamic_cast<DefaultNativePlugin*>(plugin.get()), nullptr);
    EXPECT_EQ(factory.GetNativePlugin(), plugin) << "made once, then kept";
    // The first plugin is still held here, so a new one cannot get the same address by chance and
    // the pointers can be compared.
    EXPECT_NE(NativePluginFactory().GetNativePlugin(), plugin) << "each factory has its own";
}

TEST(NativePluginFactory, OnTheDesktopEveryCallIsOnlyLogged) {
    // The choice of the editor plugin below holds only off the device, so the test stops at once
    // anywhere else.
    ASSERT_FALSE(NativePluginFactory::OnDevice());
    AppWorld w;
    NativePluginFactory factory;
    const auto plugin = factory.GetNativePlugin();
    EXPECT_NE(dynamic_cast<EditorNativePlugin*>(plugin.get()), nullptr);
    plugin->RateThisApp();
    plugin->ShowPublisherApps();
    EXPECT_TRUE(w.world.LogContains("EditorNativePlugin.RateThisApp"));
    EXPECT_TRUE(w.world.LogContains("EditorNativePlugin.ShowPublisherApps(Orvanta)"));
    EXPECT_TRUE(w.Opened().empty());
}

TEST(NativePluginFactory, WithAnActivityStorePagesOpenForTheCurrentBuild) {
    AppWorld w;
    // An activity passed in leads to the Android plugin even on the desktop. This one opens its
    // web pages through the scene's application, where Opened() can read them.
    auto desktop = std::make_shared<DesktopActivityBridge>(
        [&w](const std::string& url) { w.world.Scene().GetApplication().OpenURL(url); },
        w.world.Log());
    NativePluginFactory factory(desktop);
    const auto plugin = factory.GetNativePlugin();
    ASSERT_NE(dynamic_cast<AndroidNativePlugin*>(plugin.get()), nullptr);

    plugin->RateThisApp();
    // The settings are read at every call, so a changed build is seen at once.
    w.app->BuildName = "amazonFree";
    plugin->RateThisApp();
    plugin->ShowPublisherApps();
    // The first two addresses were translated into web pages by the bridge. The third keeps its
    // amzn scheme because the publisher list does not pass through the activity, yet it lands in
    // the same list, in call order.
    EXPECT_EQ(w.Opened(), (std::vector<std::string>{
                              "https://play.google.com/store/apps/details?id=com.t.home.free",
                              "https://www.amazon.com/gp/mas/dl/android?p=B0HOMEFREE",
                              "amzn://apps/android?p=B0HOMEFREE&showAll=1",
                          }));
}

TEST(AppCatalogue, FromTheRegistryFollowsTheApplicationsSettings) {
    EntryPointBase::ResetRegistry();
    EXPECT_EQ(AppCatalogue::FromRegistry(), nullptr);
    AppWorld w;
    const auto catalogue = AppCatalogue::FromRegistry();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->GetId(), "com.t.home.free");
    // The catalogue object stays the same; the new build is picked up at the next call.
    w.app->BuildName = "amazonFree";
    EXPECT_EQ(catalogue->GetId(), "B0HOMEFREE");
    EXPECT_EQ(catalogue->GetAnyVersionId("home"), "B0HOMEFREE");
}
