// The back key's offers on the start menu (the companion app's banner, the publisher's other
// apps) and the rating source, in the whole game's scene with a device bridge the test controls.
#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/local-storage/OptionsProviderBase.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonLockableBase.h"
#include "framework/popup/ImagePopUp.h"
#include "framework/promotions/CorvilloBannerHelperUi.h"
#include "framework/promotions/CorvilloPopUp.h"
#include "framework/promotions/PromotionsHelper.h"
#include "framework/promotions/RateThisAppHelper.h"
#include "game/application/Application.h"
#include "game/options/OptionsProvider.h"
#include "game/scene/GameScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The device as far as the offers ask it: which apps are installed, which store pages opened.
class Bridge final : public orvanta::INativePlugin {
public:
    // Full app ids, filled by a test before it asks for an offer.
    std::set<std::string> installed;
    // Kept in call order and with repeats, so comparing the whole list also shows a page opened
    // twice.
    std::vector<std::string> storePages;
    int ratings = 0;

    void Vibrate(std::int64_t) override {}
    void RateThisApp() override { ++ratings; }
    void OpenAppPage() override {}
    void RunOtherApp(const std::string&) override {}
    void ShowOtherApp(const std::string& appId) override { storePages.push_back(appId); }
    void ShowPublisherApps() override {}
    void ShowPublisherApps(const std::string&) override {}
    std::uint32_t CountInstalledApps(const std::vector<std::string>& appIds) override {
        std::uint32_t count = 0;
        // An id listed twice counts twice: with only "a" installed, the list a, b, a gives 2.
        for (const std::string& id : appIds) count += installed.contains(id) ? 1u : 0u;
        return count;
    }
    bool IsAppInstalled(const std::string& appId) override { return installed.contains(appId); }
    std::string Country() override { return "GB"; }
    std::string Language() override { return "en"; }
    std::int32_t FreeSpace() override { return 1000; }
};

constexpr const char* CorvilloId = "com.orvanta.corvillo"; // the catalogue's full edition

class PromoWorld {
public:
    // An empty promo list also switches the picture offers off. That flag is worked out before the
    // list is moved from. All three settings are in place before the scene loads.
    explicit PromoWorld(bool banner, std::vector<std::string> promos = {}) {
        orvanta::EntryPointBase::ResetRegistry();
        world.Scene().GetScreen().SetSize(1024, 768);
        auto assets = std::make_shared<engine::AssetFileSystem>(world.Log());
        assets->MountResources(SORTING_GAME_RESOURCES); // the catalogue and the pictures
        app = &game::GameScene::Build(world.Scene(), world.Store(), engine::AudioDeviceKind::Silent,
                                      SORTING_GAME_RESOURCES, assets);
        app->ShowCorvilloPromo = banner;
        app->ShowPromotion = !promos.empty();
        app->Promos = std::move(promos);
        world.Scene().Load();
        // Set after loading, so this helper with the test's bridge is the one that stays in the
        // registry.
        orvanta::EntryPointBase::CorvilloBannerHelper = std::make_shared<orvanta::CorvilloBannerHelperUi>(bridge);
        world.StepSeconds(2);
    }
    // The body runs before the members are destroyed, so the registry is cleared while the scene
    // still exists.
    ~PromoWorld() { orvanta::EntryPointBase::ResetRegistry(); }

    // Goes through the static registry, so it answers for the world built last. The tests keep one
    // alive at a time.
    orvanta::OptionsProviderBase& Options() { return *orvanta::EntryPointBase::Options; }
    // The back key on the start menu (its offer asks the platform's own bridge).
    void Escape() {
        // One frame takes the key; the second that follows gives the popup time to come up or the
        // app time to quit.
        world.Events().push_back(engine::InputEvent::Key(engine::KeyCode::Escape));
        world.StepFrames(1);
        world.StepSeconds(1);
    }
    // What the back key does, asking the test's bridge.
    void Offer() {
        // The helper is a temporary, gone at the end of this statement, so the offer has to live
        // on in the scene without it.
        orvanta::PromotionsHelper(bridge).PreparePromotion(*orvanta::EntryPointBase::NavigationController->ActivePage());
        world.StepSeconds(1);
    }
    // Null when there is no banner under the application's object, which the tests read as
    // "nothing offered". Picture works the same way for the other offers.
    orvanta::CorvilloPopUp* Banner() { return app->GetSceneObject().GetComponentInChildren<orvanta::CorvilloPopUp>(); }
    orvanta::ImagePopUp* Picture() { return app->GetSceneObject().GetComponentInChildren<orvanta::ImagePopUp>(); }
    // The picture the offer shows, by its name.
    std::string OfferPicture() {
        orvanta::ImagePopUp* offer = Picture();
        // Without a popup, a message or a texture the name is empty, so a comparison with an app's
        // name fails instead of reading through null.
        if (!offer || !offer->Message || !offer->Message->GetMainTexture()) return {};
        return offer->Message->GetMainTexture()->GetName();
    }
    void Click(engine::SceneObject* button) {
        // Calls the button's action directly, with no touch played. The assertion leaves only this
        // helper when the button is null; the test that called it goes on. The object must carry a
        // UIButtonSimpleBase.
        ASSERT_NE(button, nullptr);
        button->GetComponent<orvanta::UIButtonSimpleBase>()->HandleUsersAction();
        world.StepSeconds(1);
    }
    bool Quit() { return world.Scene().GetApplication().IsQuitRequested(); }

    // Declared before the world, so it is there when the constructor body hands it on.
    std::shared_ptr<Bridge> bridge = std::make_shared<Bridge>();
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    game::Application* app = nullptr;
};

TEST(Promotions, TheBannerIsOfferedThreeTimesWhileTheCompanionAppIsNotInstalled) {
    {
        PromoWorld w(true);
        // Starting at 2 makes this the last offer allowed. The count reaches 3 when the banner is
        // shown, before any button is pressed.
        w.Options().SetCorvilloPromoShowsCount(2);
        w.Escape();
        ASSERT_NE(w.Banner(), nullptr) << "the third offer";
        EXPECT_EQ(w.Options().GetCorvilloPromoShowsCount(), 3);
        EXPECT_FALSE(w.Quit());
        // Cancel leaves the banner and the root page, which ends the app.
        w.Click(&w.Banner()->CancelButton->GetSceneObject());
        EXPECT_TRUE(w.Quit());
    }
    {
        PromoWorld w(true);
        w.Options().SetCorvilloPromoShowsCount(3);
        w.Offer();
        EXPECT_EQ(w.Banner(), nullptr) << "three offers were made";
        EXPECT_EQ(w.Options().GetCorvilloPromoShowsCount(), 3);
        EXPECT_TRUE(w.Quit()) << "nothing else to offer: the back key ends the app";
    }
    {
        PromoWorld w(true);
        // The test has to use Offer here, since only that path asks the bridge that knows this
        // app. An offer that is not made leaves the count at 0.
        w.bridge->installed.insert(CorvilloId);
        w.Offer();
        EXPECT_EQ(w.Banner(), nullptr) << "an installed companion app is not offered";
        EXPECT_EQ(w.Options().GetCorvilloPromoShowsCount(), 0);
    }
}

TEST(Promotions, FollowingTheBannerOpensTheStoreEndsTheOffersAndQuitsOnReturn) {
    PromoWorld w(true);
    w.Offer();
    ASSERT_NE(w.Banner(), nullptr);
    orvanta::UIButtonLockableBase* yes = w.Banner()->YesButton.Get();
    ASSERT_NE(yes, nullptr);
    // The lock is only checked to be on; the action below is called without playing the hold.
    EXPECT_TRUE(yes->UseChildLock);
    yes->HandleUsersAction(); // what the hold leads to
    w.world.StepFrames(2);
    EXPECT_EQ(w.bridge->storePages, std::vector<std::string>{CorvilloId});
    // Following the banner ends the offers through a flag of its own, whatever the count of
    // showings is.
    EXPECT_FALSE(w.Options().GetNeedToShowCorvilloPromo());
    EXPECT_FALSE(w.Quit()) << "the app waits for the grown-up to come back";
    w.world.Events().push_back(engine::InputEvent::Flag(engine::InputEvent::Type::Focus, true));
    w.world.StepSeconds(1.5);
    EXPECT_EQ(w.Banner(), nullptr);
    EXPECT_TRUE(w.Quit());
}

TEST(Promotions, TheFirstAppNeitherInstalledNorAnsweredIsOfferedAndLaterKeepsItPending) {
    {
        PromoWorld w(false, {"tobbar", "plovet"});
        // The promo list holds short names and the device full ids. One installed edition is
        // enough to pass tobbar over, so the second name comes up.
        w.bridge->installed.insert("com.orvanta.tobbar.free"); // any edition counts
        w.Offer();
        EXPECT_EQ(w.OfferPicture(), "plovet");
        w.Click(w.Picture()->LaterButton.Get());
        EXPECT_TRUE(w.Quit());
        EXPECT_TRUE(w.world.LogContains("quit"));
        EXPECT_FALSE(w.Options().IsPromoShown("plovet")) << "Later: offered again at the next exit";
    }
    {
        PromoWorld w(false, {"tobbar", "plovet"});
        w.Offer();
        EXPECT_EQ(w.OfferPicture(), "tobbar");
        // Cancel and Later both quit; they differ in the stored answer, which only Cancel sets.
        w.Click(w.Picture()->CancelButton.Get());
        EXPECT_TRUE(w.Quit());
        EXPECT_TRUE(w.Options().IsPromoShown("tobbar")) << "Cancel: never offered again";
    }
    {
        PromoWorld w(false, {"tobbar", "plovet"});
        // Nothing is installed in this world, so the stored answers alone rule both apps out.
        w.Options().MarkPromoAsShown("tobbar");
        w.Options().MarkPromoAsShown("plovet");
        w.Offer();
        EXPECT_EQ(w.Picture(), nullptr);
        EXPECT_TRUE(w.Quit()) << "every app answered: the back key ends the app";
    }
}

// The back key brings an offer up on the start menu; a second back leaves as every button of
// the offer does. (The first offer once turned the key off for the rest of the run.)
TEST(Promotions, ASecondBackOnAnExitOfferEndsTheApp) {
    // Each round leaves one kind of offer possible: the banner with no promos, or one promo with
    // the banner off.
    for (const bool banner : {true, false}) {
        SCOPED_TRACE(banner ? "the companion app's banner" : "another app's picture");
        PromoWorld w(banner, banner ? std::vector<std::string>{} : std::vector<std::string>{"tobbar"});
        w.Escape();
        EXPECT_TRUE(banner ? w.Banner() != nullptr : w.OfferPicture() == "tobbar");
        // The first back must not quit, or the check after the second would prove nothing.
        EXPECT_FALSE(w.Quit());
        w.Escape();
        EXPECT_TRUE(w.Quit());
        EXPECT_TRUE(w.world.LogContains("quit"));
    }
}

TEST(Promotions, TheRatingSourceAsksFromTheFourthLaunchUntilAnswered) {
    orvanta::EntryPointBase::ResetRegistry();
    test::TestWorld w;
    // No game scene is built here, so the options are put in the registry by hand for the rating
    // helper to find.
    orvanta::EntryPointBase::Options = std::make_shared<game::OptionsProvider>(w.Store(), w.Log(), w.Clock());
    orvanta::OptionsProviderBase& options = *orvanta::EntryPointBase::Options;
    orvanta::RateThisAppHelper rate(std::make_shared<Bridge>());
    struct Case {
        int launches;
        bool answered;
        bool wants;
    };
    // 3 and 4 sit on either side of the limit, 9 shows that later launches still ask, and the
    // answered 9 shows that an answer outweighs the count.
    for (const Case c : {Case{3, false, false}, Case{4, false, true}, Case{9, false, true}, Case{9, true, false}}) {
        options.SetLaunchCount(c.launches);
        options.SetMbRateWasShowed(c.answered);
        EXPECT_EQ(rate.NeedShowPopUp(), c.wants) << c.launches << (c.answered ? " answered" : "");
    }
    // The options were built on this world's store, log and clock, so the registry lets go of them
    // before the world ends.
    orvanta::EntryPointBase::ResetRegistry();
}

} // namespace
