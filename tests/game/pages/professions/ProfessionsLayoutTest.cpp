/*
 * Checks the professions page's layout file and how the page fits into the game around it. The
 * layout tests compare the shipped JSON with the built-in layout and feed altered copies of it to
 * ProfessionsLayout::Parse, which has to answer a fault with one log line and the built-in layout.
 * The map tests build a whole ProfessionsWorld, then look up the page's row on the level map and
 * measure where the finishing rides run. The layout tests need only a log and a file source, so
 * they do not depend on the page being built.
 */
#include "game/pages/professions/ProfessionsLayout.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"
#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelMapScene.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/sorting-core/ActivityFinish.h"
#include "tests/game/pages/professions/ProfessionsWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::professions::ProfessionsLayout;

namespace {

// An unreadable file gives an empty string, on which the JSON parse in edited() throws, so the
// test fails instead of checking faults in empty data.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + ProfessionsLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(ProfessionsLayout, TheShippedFileIsReadWithoutComplaintAndMatchesTheBuiltInOne) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const ProfessionsLayout layout = ProfessionsLayout::Load(
        files, std::string(SORTING_GAME_RESOURCES) + "/" + ProfessionsLayout::FileName, log);
    // The text after << is evaluated only on failure, when there is at least one line for front()
    // to return.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    const ProfessionsLayout builtIn = ProfessionsLayout::BuiltIn();
    EXPECT_EQ(builtIn.Validate(), "") << "the fallback fits the game too";
    EXPECT_EQ(layout.StartWorkersPositions, builtIn.StartWorkersPositions);
    EXPECT_EQ(layout.StartItemsPositions, builtIn.StartItemsPositions);
    ASSERT_EQ(layout.Workers.size(), builtIn.Workers.size());
    for (std::size_t i = 0; i < layout.Workers.size(); ++i) {
        EXPECT_EQ(layout.Workers[i].skin, builtIn.Workers[i].skin);
        // Each worker has three places, as many as the types 0..2 a thing may have. The size is
        // asserted because the inner loop reads indexes 0 to 2 without looking again.
        ASSERT_EQ(layout.Workers[i].data.size(), 3u);
        for (std::size_t d = 0; d < 3; ++d) {
            EXPECT_EQ(layout.Workers[i].data[d].position, builtIn.Workers[i].data[d].position);
            EXPECT_EQ(layout.Workers[i].data[d].rotationZ, builtIn.Workers[i].data[d].rotationZ);
        }
    }
    // Asserted so that the shared index of the loop cannot run past the shorter list.
    ASSERT_EQ(layout.Things.size(), builtIn.Things.size());
    for (std::size_t i = 0; i < layout.Things.size(); ++i) {
        EXPECT_EQ(layout.Things[i].sprite, builtIn.Things[i].sprite);
        EXPECT_EQ(layout.Things[i].profession, builtIn.Things[i].profession);
        EXPECT_EQ(layout.Things[i].type, builtIn.Things[i].type);
    }
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(ProfessionsLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Works on a freshly parsed copy of the shipped text, so one case's change does not reach the
    // next and the rest of the file stays valid.
    auto edited = [](auto change) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped());
        change(json);
        return json.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        // The text expected in the log line. It ties the case to its own fault, since any other
        // complaint would also lead to the built-in layout.
        const char* mentions;
    };
    // The edits cover broken JSON, wrong counts, numbers outside their range, missing keys and
    // repeated entries. Several remove or change a single key, so the line has to name that key.
    const Case cases[] = {
        {"not JSON", "{\"WorkersTemplates\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"three places for four workers", edited([](auto& j) { j["StartWorkersPositions"].erase(0); }),
         "StartWorkersPositions"},
        {"three workers", edited([](auto& j) { j["WorkersTemplates"].erase(3); }), "not 4"},
        {"two divers", edited([](auto& j) { j["WorkersTemplates"][0]["Profession"] = 1; }), "already used"},
        {"a worker of no trade", edited([](auto& j) { j["WorkersTemplates"][2]["Profession"] = 4; }), "outside 0..3"},
        {"a worker without its hand place", edited([](auto& j) { j["WorkersTemplates"][1]["Data"].erase(2); }),
         "not 3"},
        {"a worker without a skin", edited([](auto& j) { j["WorkersTemplates"][1].erase("Skin"); }), "Skin"},
        {"a place without its turn", edited([](auto& j) { j["WorkersTemplates"][0]["Data"][1].erase("RotationZ"); }),
         "RotationZ"},
        {"more places than things", edited([](auto& j) {
             // Fills the list up to 13 places. This is a fault only while the file lists fewer
             // than 13 things, so the number has to grow with the templates.
             auto& list = j["StartItemsPositions"];
             while (list.size() < 13) list.push_back({0, -390});
         }),
         "StartItemsPositions"},
        {"no places", edited([](auto& j) { j["StartItemsPositions"] = nlohmann::ordered_json::array(); }),
         "StartItemsPositions"},
        {"a place within a worker's reach", edited([](auto& j) { j["StartItemsPositions"][0] = {-250, 0}; }),
         "reach"},
        {"a thing of no trade", edited([](auto& j) { j["ItemsTemplates"][3]["Profession"] = -1; }), "outside 0..3"},
        {"a thing of no place", edited([](auto& j) { j["ItemsTemplates"][3]["Type"] = 3; }), "outside 0..2"},
        {"a thing without a depth", edited([](auto& j) { j["ItemsTemplates"][5].erase("TargetDepth"); }),
         "TargetDepth"},
        {"a thing listed twice", edited([](auto& j) { j["ItemsTemplates"][4]["sprite"] = "professions_bricks"; }),
         "listed twice"},
    };
    const ProfessionsLayout builtIn = ProfessionsLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const ProfessionsLayout layout = ProfessionsLayout::Parse(c.text, "Layouts/professions.json", log);
        // Asserted because front() is read next; it also demands that one fault does not produce a
        // chain of complaints.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/professions.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        EXPECT_EQ(layout.Things.size(), builtIn.Things.size());
        // Comparing the workers' places shows the fallback clearly where the file had only three
        // of them: the result has to hold the built-in list again, not the shortened one.
        EXPECT_EQ(layout.StartWorkersPositions, builtIn.StartWorkersPositions);
    }
}

TEST(ProfessionsOnTheMap, TheMapsProfessionsRowOpensThisPage) {
    professionstest::ProfessionsWorld w;
    game::SceneArt art = w.Art();
    // These two atlases are added for the level map, which is built here on top of the page's own
    // art.
    art.gallery = art.MakeAtlas("Gallery");
    art.popups = art.MakeAtlas("Art/Popups");
    game::LevelSelectionPage& map = game::LevelMapScene::Build(w.world.Scene(), w.app->GetSceneObject(), art);
    ASSERT_EQ(map.LevelsButtons.size(), 35u);
    std::vector<int> rows;
    for (std::size_t i = 0; i < map.LevelsButtons.size(); ++i)
        if (map.LevelsButtons[i]->TargetGamePage.Get() == w.page) rows.push_back(static_cast<int>(i));
    // Comparing the whole list demands that row 13, counted from zero, opens the page and that no
    // other row does.
    EXPECT_EQ(rows, (std::vector<int>{13}));
    for (const std::string& line : w.world.LastLogLines(50)) {
        // Rows without a page may report it; only a report that names professions fails the test.
        if (line.find("no page yet") != std::string::npos) {
            EXPECT_EQ(line.find("professions"), std::string::npos) << line;
        }
    }
}

// The rides run along the path below the workers' feet, on screen.
TEST(ProfessionsOnTheMap, TheGroundRidesRunOnThePathBelowTheWorkersWithinWhatEveryScreenShows) {
    professionstest::ProfessionsWorld w;
    game::SceneArt art = w.Art();
    // Gives the page the finishing activity with its rides; the instance made for the page is
    // fetched further down through GetActivityFinish.
    w.page->ActivityFinishTemplate = game::ActivityFinishScene::Build(art);
    w.Open();
    ASSERT_TRUE(w.page->RideGroundY.has_value());
    // Starts far above the page and sinks to the lowest edge of the workers' reach, their position
    // less Reach. A ride below it passes clear of the area around the workers, not just below
    // their centres.
    float lowestReach = 1e9f;
    for (const auto& worker : w.page->GetWorkers())
        lowestReach = std::min(lowestReach, worker->Position.y - game::professions::Worker::Reach);
    w.page->GoBack(0.1f);
    w.world.StepSeconds(0.2);
    game::ActivityFinish* finish = w.page->GetActivityFinish();
    ASSERT_NE(finish, nullptr);
    // Indexes into ActivityFinish::Animations; 1, 4 and 5 are not checked against the path.
    for (const int ride : {0, 2, 3, 6, 7, 8, 9}) {
        finish->Show(0, ride);
        // Steps a frame after Show so that the bounds read next belong to this ride's pose.
        w.world.StepFrames(1);
        engine::Rect pose;
        ASSERT_TRUE(finish->Skeleton->TryGetPoseBounds(pose));
        // The lower edge of the pose is relative to the skeleton, so the skeleton's height is
        // added to compare it with the page's own values.
        const float lowest = finish->Skeleton->GetTransform().GetLocalPosition().y + pose.y;
        const char* name = game::ActivityFinish::Animations[static_cast<std::size_t>(ride)];
        // The three checks frame the height: within 20 units of the path, below the workers' reach
        // and above -576. Moving RideGroundY or the workers has to keep all three true.
        EXPECT_NEAR(lowest, *w.page->RideGroundY, 20) << name << " stands on the path";
        EXPECT_LT(lowest, lowestReach) << name << " passes below the workers";
        EXPECT_GT(lowest, -576) << name << " stays on the screen";
    }
}

} // namespace
