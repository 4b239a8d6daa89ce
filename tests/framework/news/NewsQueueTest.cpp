/*
 * Checks that the news feed is one more source in the application's queue of promotions, and only
 * when its switch is on. Each pass builds a small application, loads it, runs two frames and looks
 * at the two queues.
 */
#include "framework/application/ApplicationBase.h"
#include "framework/news/NewsHelper.h"
#include "framework/pages/PageBase.h"
#include "framework/popup/NotifyManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace orvanta;

namespace {
class App final : public ApplicationBase {
protected:
    // Current is set first, so the base class already finds this application.
    void Awake() override {
        Current = this;
        ApplicationBase::Awake();
    }
};
class Page final : public PageBase {};
} // namespace

TEST(NewsQueue, TheNewsJoinsThePromotionsAsAnOptionalSourceOfPriorityTwentyOnlyWhenSwitchedOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        EntryPointBase::ResetRegistry();
        {
            // The inner block destroys the world before the registry is reset, and the next pass
            // starts fresh.
            test::TestWorld w(test::TestWorld::Loading::Deferred);
            engine::SceneObject& root = w.Scene().CreateObject("Application");
            auto& app = root.AddComponent<App>();
            // Set before Load(), like the start page.
            app.NewsNotify = on;
            app.StartPage = &w.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<Page>();
            w.Scene().Load();
            w.StepFrames(2);
            ASSERT_TRUE(app.PromoNotifyManager);
            EXPECT_TRUE(app.InitAppNotifyManager->Notifies.empty());
            if (on) {
                ASSERT_EQ(app.PromoNotifyManager->Notifies.size(), 1u);
                const auto& news = app.PromoNotifyManager->Notifies[0];
                // The queue holds the shared news object itself, not a second one.
                EXPECT_EQ(news, NewsHelper::Instance());
                EXPECT_EQ(news->Priority, 20);
                EXPECT_EQ(news->Status, NotifyStatus::Optional);
                EXPECT_FALSE(news->NeedShowPopUp()) << "nothing fetched";
                // The switch adds the source, but here the feed has nothing to fetch from, so it
                // only says so and asks for no popup.
                EXPECT_TRUE(w.LogContains("News: the news feed is off"));
            } else {
                EXPECT_TRUE(app.PromoNotifyManager->Notifies.empty());
                // Switched off, the news leaves no trace in the log either.
                EXPECT_FALSE(w.LogContains("News:"));
            }
        }
        EntryPointBase::ResetRegistry();
    }
}
