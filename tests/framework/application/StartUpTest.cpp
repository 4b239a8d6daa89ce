/*
 * Checks when queued start-up notifications appear relative to the loading of the start page. The
 * application queues one counting source with each of its two managers in FillNotifies, and the
 * test steps time and reads the counters. The world is created deferred so that StartPage can be
 * set before Load brings the objects to life.
 */
#include "framework/application/ApplicationBase.h"
#include "framework/pages/PageBase.h"
#include "framework/popup/NotifyManager.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace orvanta;

namespace {
// Is willing to show at any time, so when it is shown depends on the manager alone.
class CountingSource final : public NotifyHelperBase {
public:
    int shown = 0;
    bool ShowPopUp() override { return ++shown, true; }
    bool NeedShowPopUp() const override { return true; }
};

class QueueingApplication final : public ApplicationBase {
public:
    std::shared_ptr<CountingSource> atStart = std::make_shared<CountingSource>();
    std::shared_ptr<CountingSource> promo = std::make_shared<CountingSource>();

protected:
    void Awake() override {
        // Set before the base Awake, so that code run from there already finds this application.
        Current = this;
        ApplicationBase::Awake();
    }
    void FillNotifies() override {
        InitAppNotifyManager->Notifies.push_back(atStart);
        PromoNotifyManager->Notifies.push_back(promo);
    }
};

class Page final : public PageBase {};
} // namespace

TEST(StartUp, TheStartUpNotificationsShowOnceTheStartPageHasLoaded) {
    EntryPointBase::ResetRegistry();
    {
        test::TestWorld w(test::TestWorld::Loading::Deferred);
        engine::SceneObject& root = w.Scene().CreateObject("Application");
        auto& app = root.AddComponent<QueueingApplication>();
        auto& start = w.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<Page>();
        app.StartPage = &start;
        w.Scene().Load();
        ASSERT_TRUE(app.InitAppNotifyManager);
        ASSERT_TRUE(app.PromoNotifyManager);
        // 0.9 and then 1.1 seconds lie on either side of the one-second load.
        w.StepSeconds(0.9);
        EXPECT_EQ(app.atStart->shown, 0) << "the start page waits its load time first";
        w.StepSeconds(0.2);
        EXPECT_EQ(app.atStart->shown, 1);
        EXPECT_TRUE(NotifyManager::PopUpIsShowing());
        // A later load of the start page does not start the app again.
        start.OnNavigatedTo({});
        w.StepSeconds(1.1);
        EXPECT_EQ(app.atStart->shown, 1);
        EXPECT_EQ(app.promo->shown, 0) << "the promotions wait for the level map";
    }
    // Runs after the inner block has destroyed the world, so nothing from it stays registered for
    // the next test.
    EntryPointBase::ResetRegistry();
}
