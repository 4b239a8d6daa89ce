// The news feed in the whole game's scene against a news server of the test's own: what each
// answer of the server leads to once the level map is shown.
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UILabel.h"
#include "framework/application/EntryPointBase.h"
#include "framework/news/NewsHelper.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/popup/ImagePopUpBase.h"
#include "framework/popup/NotifyManager.h"
#include "framework/popup/TextPopUp.h"
#include "game/application/Application.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/options/OptionsProvider.h"
#include "game/scene/DeferredPages.h"
#include "game/scene/GameScene.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr const char* DocumentPath = "/news/googlePlayFree/sorting/notification.json";

std::string TextDocument(const std::string& id = "7") {
    return R"({"id":")" + id + R"(","type":"text","data":{"title":"New stickers","text":"A new album is out.",)"
           R"("ok_button":{"text":"Open","action":"https://example.org/album"},)"
           R"("cancel_button":{"text":"Later"},"colour":"extra keys are ignored"}})";
}

std::string ImageDocument(const std::string& pictureUrl) {
    return R"({"id":"pic1","type":"image","data":{"free_package":"com.orvanta.shapes","paid_package":"com.orvanta.shapes.full",)"
           R"("background_x":")" + pictureUrl + R"("}})";
}

// A real PNG: 300 x 200 pixels of one colour.
std::string PngBytes() {
    engine::Log log;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 160, 220, 255));
    const std::string path = (std::filesystem::temp_directory_path() / "news_feed_test.png").string();
    const bool saved = engine::Screenshot::SavePng(*surface, path, log);
    SDL_FreeSurface(surface);
    if (!saved) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

struct Outcome {
    bool textPopup = false;
    bool imagePopup = false;
    std::string title;
};

// Builds the game with the news address, waits on the start menu while the answer comes, then
// shows the map and looks for the news popup over it.
class NewsWorld {
public:
    // timeout: how long the feed waits for the document (the request goes out as the scene loads).
    explicit NewsWorld(const std::string& newsUrl, bool acted = false,
                       std::chrono::milliseconds timeout = std::chrono::milliseconds(500)) {
        orvanta::EntryPointBase::ResetRegistry();
        world.Scene().GetScreen().SetSize(1024, 768);
        if (acted) {
            // What an earlier run stored when the grown-up followed notification 7.
            game::OptionsProvider(world.Store(), world.Log(), world.Clock())
                .ShowNotificationLater("notification_7", false);
        }
        app = &game::GameScene::Build(world.Scene(), world.Store(), engine::AudioDeviceKind::Silent,
                                      SORTING_GAME_RESOURCES);
        app->NewsUrl = newsUrl;
        orvanta::NewsHelper::Instance()->DocumentLimits.timeout = timeout;
        world.Scene().Load();
    }
    ~NewsWorld() { orvanta::EntryPointBase::ResetRegistry(); }

    // Frames on the start menu until the feed has answered (real time: the server is real).
    void WaitForAnswer(const std::string& logText) {
        for (int i = 0; i < 400 && !world.LogContains(logText); ++i) {
            world.StepFrames(1);
            SDL_Delay(5);
        }
    }

    Outcome ShowMap() {
        if (auto* deferred = app->GetSceneObject().GetComponent<game::DeferredPages>()) deferred->BuildNow();
        auto* map = app->GetSceneObject().GetComponentInChildren<game::LevelSelectionPage>(true);
        EXPECT_NE(map, nullptr);
        if (!map) return {};
        orvanta::EntryPointBase::NavigationController->NavigateTo(*map);
        world.StepSeconds(3);
        Outcome outcome;
        if (auto* popup = app->GetSceneObject().GetComponentInChildren<orvanta::TextPopUp>()) {
            outcome.textPopup = true;
            if (popup->Title) outcome.title = popup->Title->GetText();
        }
        outcome.imagePopup = app->GetSceneObject().GetComponentInChildren<orvanta::ImagePopUpBase>() != nullptr;
        return outcome;
    }

    test::TestWorld world{test::TestWorld::Loading::Deferred};
    game::Application* app = nullptr;
};

TEST(NewsFeed, EachAnswerOfTheServerLeadsToItsPopupOrToOneLogLineAndNone) {
    test::LocalHttpServer server;
    const std::string png = PngBytes();
    ASSERT_FALSE(png.empty());
    struct Case {
        const char* name;
        std::string document; // served at the document's path; empty: nothing there (404)
        int status;
        bool hang;
        const char* logText; // the line the answer leads to
        bool textPopup;
        bool imagePopup;
    };
    const Case cases[] = {
        {"text", TextDocument(), 200, false, "News: text notification id = 7 is ready", true, false},
        {"image", ImageDocument(server.Url("/pic.png")), 200, false, "News: Background is fetched. Image = news picture",
         false, true},
        {"not found", "", 404, false, "the server answered 404", false, false},
        {"no answer", "", 200, true, "no answer within 500 ms", false, false},
        {"too large", std::string(10 * 1024 * 1024, ' '), 200, false, "larger than 65536 bytes", false, false},
        {"broken json", R"({"id":"7","type":"text","data":{)", 200, false, "is not used: it is not JSON", false,
         false},
        {"missing key", R"({"id":"7","type":"text","data":{"title":"t","text":"x","ok_button":{"text":"Open"},)"
                        R"("cancel_button":{"text":"No"}}})",
         200, false, "\"action\" is missing", false, false},
        {"picture that is not one", ImageDocument(server.Url("/notapicture.png")), 200, false,
         "it is not a PNG or JPEG picture", false, false},
    };
    server.Serve("/pic.png", {200, png, false});
    server.Serve("/notapicture.png", {200, "<html>surprise</html>", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve(DocumentPath, {c.status, c.document, c.hang});
        NewsWorld w(server.Url("/news"));
        w.WaitForAnswer(c.logText);
        EXPECT_TRUE(w.world.LogContains(c.logText));
        const Outcome outcome = w.ShowMap();
        EXPECT_EQ(outcome.textPopup, c.textPopup);
        EXPECT_EQ(outcome.imagePopup, c.imagePopup);
        if (c.textPopup) {
            EXPECT_EQ(outcome.title, "New stickers");
        }
        EXPECT_EQ(orvanta::NotifyManager::PopUpIsShowing(), c.textPopup || c.imagePopup);
    }
}

TEST(NewsFeed, WithoutAnAddressNothingIsRequestedAndAFollowedNotificationIsNotShownAgain) {
    test::LocalHttpServer server;
    server.Serve(DocumentPath, {200, TextDocument(), false});
    {
        NewsWorld w("");
        w.world.StepSeconds(1);
        EXPECT_TRUE(w.world.LogContains("News: the news feed is off"));
        EXPECT_FALSE(w.ShowMap().textPopup);
    }
    EXPECT_TRUE(server.Requests().empty());
    {
        NewsWorld w(server.Url("/news"), true);
        w.WaitForAnswer("was followed before");
        EXPECT_TRUE(w.world.LogContains("News: notification 7 was followed before; it is not shown again"));
        EXPECT_FALSE(w.ShowMap().textPopup);
    }
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(NewsFeed, FramesGoOnWhileTheServerHangs) {
    test::LocalHttpServer server;
    server.Serve(DocumentPath, {200, "", true});
    // Long enough that no slow machine reaches it while these frames run.
    NewsWorld w(server.Url("/news"), false, std::chrono::seconds(60));
    w.world.StepFrames(2);
    for (int i = 0; i < 2000 && server.Requests().empty(); ++i) SDL_Delay(5); // up to 10 s on a busy machine
    ASSERT_EQ(server.Requests().size(), 1u) << "the request is out";
    // A download on the frame's thread would return only with its timeout (a minute); these
    // frames pass while the server still holds the request.
    w.world.StepFrames(30);
    EXPECT_FALSE(w.world.LogContains("no answer within"));
    EXPECT_FALSE(w.world.LogContains("News: text notification"));
}

} // namespace
