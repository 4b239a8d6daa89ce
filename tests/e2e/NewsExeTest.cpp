// The news feed through the real executable against a news server of the test's own: the
// popup over the level map, and its OK button, which opens the link only after the child
// lock's hold.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"
#include "tests/support/LocalHttpServer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr unsigned Card = 0xfff7e8; // the dialog card's face
constexpr const char* Document =
    R"({"id":"7","type":"text","data":{"title":"New stickers","text":"A new album is out.",)"
    R"("ok_button":{"text":"Open","action":"https://example.org/album"},"cancel_button":{"text":"Later"}}})";
// Play at 3.5 s opens the map; the news slides in over it once the map has appeared. OK is the
// left plate low on the card.
constexpr const char* TapPlay = "at 3.5 tap finger 0 960 510\n";
constexpr const char* TapOk = "at 7.5 tap finger 0 614 330\n";
constexpr const char* HoldOk = "at 7.5 finger down 0 614 330\nat 10.0 finger up 0 614 330\n";

struct NewsRun {
    e2e::GameRun game;
    int card = -1;
    int followed = -1; // the stored flag of notification 7; -1: none
};

NewsRun RunWithNews(const std::string& name, const std::string& newsUrl, const std::string& script, int frames) {
    const std::string prefs = e2e::TempPath(name + ".db");
    const std::string png = e2e::TempPath(name + ".png");
    std::vector<std::string> args{"--headless", "--size", "1920x1080", "--seed", "1", "--prefs", prefs,
                                  "--frames", std::to_string(frames), "--screenshot", png,
                                  "--script", e2e::WriteTemp(name + ".txt", script)};
    if (!newsUrl.empty()) {
        args.push_back("--news-url");
        args.push_back(newsUrl);
    }
    NewsRun run;
    run.game = e2e::RunGame(args);
    run.card = e2e::CountColour(png, Card);
    run.followed = e2e::StoredOptions(prefs).GetInt("NotificationLaternotification_7Value", -1);
    for (const std::string& f : {png, prefs, e2e::TempPath(name + ".txt")}) std::remove(f.c_str());
    return run;
}

TEST(NewsExe, TheNewsPopupOpensOverTheMapAndItsOkOpensTheLinkOnlyAfterTheHold) {
    test::LocalHttpServer server;
    server.Serve("/news/googlePlayFree/sorting/notification.json", {200, Document, false});

    const NewsRun tapped = RunWithNews("news_tapped", server.Url("/news"), std::string(TapPlay) + TapOk, 720);
    EXPECT_EQ(tapped.game.exitCode, 0) << tapped.game.err;
    EXPECT_NE(tapped.game.err.find("News: text notification id = 7 is ready"), std::string::npos) << tapped.game.err;
    EXPECT_GT(tapped.card, 500000) << "the news card is over the map, and a tap on OK is not the hold";
    EXPECT_EQ(tapped.game.err.find("OpenURL"), std::string::npos);
    EXPECT_EQ(tapped.followed, -1);

    const NewsRun held = RunWithNews("news_held", server.Url("/news"), std::string(TapPlay) + HoldOk, 780);
    EXPECT_NE(held.game.err.find("OpenURL (headless, not opened): https://example.org/album"), std::string::npos)
        << held.game.err;
    EXPECT_LT(held.card, 1000) << "the popup has gone";
    EXPECT_EQ(held.followed, 0) << "the followed flag is stored";
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(NewsExe, WithoutANewsAddressNothingIsRequested) {
    const NewsRun run = RunWithNews("news_off", "", TapPlay, 450);
    EXPECT_EQ(run.game.exitCode, 0);
    EXPECT_NE(run.game.err.find("News: the news feed is off"), std::string::npos);
    EXPECT_EQ(run.game.err.find("News: fetching"), std::string::npos);
    EXPECT_LT(run.card, 1000);
}

} // namespace
