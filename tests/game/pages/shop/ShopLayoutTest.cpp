/*
 * Checks the shop layout that is read from JSON against the one built into the game. One test
 * loads the resource file through the disk source and compares it with the built-in layout piece
 * by piece. The other hands damaged texts to the parser and expects a single log line and the
 * built-in layout in return. Most damaged texts start from the real file with one part altered, so
 * the refusal can be traced to that part.
 */
#include "game/pages/shop/ShopLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::shop::ShopLayout;

namespace {

std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + ShopLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(ShopLayout, TheShippedFileIsReadWithoutComplaintAndMatchesTheBuiltInOne) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const ShopLayout layout =
        ShopLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + ShopLayout::FileName, log);
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list when the test passes.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    const ShopLayout builtIn = ShopLayout::BuiltIn();
    EXPECT_EQ(builtIn.Validate(), "") << "the fallback fits the game too";
    // Stops here on unequal sizes, because the loop indexes both lists with the same i.
    ASSERT_EQ(layout.Articles.size(), builtIn.Articles.size());
    for (std::size_t i = 0; i < layout.Articles.size(); ++i) {
        EXPECT_EQ(layout.Articles[i].sprite, builtIn.Articles[i].sprite);
        EXPECT_EQ(layout.Articles[i].targetPosition, builtIn.Articles[i].targetPosition);
    }
    EXPECT_EQ(layout.StartItemsPositions, builtIn.StartItemsPositions);
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(ShopLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Parses the real file anew on each call, so the change made for one case does not carry over
    // into the next.
    auto edited = [](auto change) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped());
        change(json);
        return json.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    const Case cases[] = {
        {"not JSON", "{\"ShopParts\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"four shelves", edited([](auto& j) { j["ShopParts"].erase(j["ShopParts"].begin()); }), "ShopParts"},
        {"two fruit shelves", edited([](auto& j) { j["ShopParts"][0]["Type"] = 3; }), "already used"},
        {"a shelf of no kind", edited([](auto& j) { j["ShopParts"][1]["Type"] = 5; }), "outside 0..4"},
        {"more places than articles", edited([](auto& j) {
             // Raises the list to 16 places, one more than the 15 articles the shop has.
             auto& list = j["StartItemsPositions"];
             while (list.size() < 16) list.push_back({0, -420});
         }),
         "StartItemsPositions"},
        {"no places", edited([](auto& j) { j["StartItemsPositions"] = nlohmann::ordered_json::array(); }),
         "StartItemsPositions"},
        {"a place on a shelf", edited([](auto& j) { j["StartItemsPositions"][0] = {100, 300}; }), "gadget shelf"},
        {"an article without a scale", edited([](auto& j) { j["ItemsTemplates"][2].erase("Scale"); }), "Scale"},
        {"an article shrunk to nothing", edited([](auto& j) { j["ItemsTemplates"][2]["Scale"] = 0; }),
         "not positive"},
        {"two articles on one spot", edited([](auto& j) {
             // An exact copy of the first article's position, so the distance between the two is
             // zero.
             j["ItemsTemplates"][1]["TargetPosition"] = j["ItemsTemplates"][0]["TargetPosition"];
         }),
         "place of another tool"},
        {"an article listed twice", edited([](auto& j) { j["ItemsTemplates"][4]["sprite"] = "shop_phone"; }),
         "listed twice"},
    };
    const ShopLayout builtIn = ShopLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case makes the count of one line below belong to this case alone.
        engine::Log log;
        log.SetEcho(false);
        const ShopLayout layout = ShopLayout::Parse(c.text, "Layouts/shop.json", log);
        // Has to stop the test on failure: the next line takes front(), which needs a line to be
        // there.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/shop.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        EXPECT_EQ(layout.Articles.size(), builtIn.Articles.size());
        // Shows that a refused list is dropped and not partly kept: the cases with 16 places and
        // with none would differ here.
        EXPECT_EQ(layout.StartItemsPositions, builtIn.StartItemsPositions);
    }
}

} // namespace
