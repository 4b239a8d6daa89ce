/*
 * Checks the small helpers for text wrapping, lists, scene objects and layers, mostly by comparing
 * results with literal values. The text and list helpers are called directly, while the others
 * need a World whose scene is stepped by hand. Stepping matters there: objects are destroyed at
 * the end of a frame, and a LayerSetter is checked only after one has passed.
 */
#include "framework/extensions/LayerSetter.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/extensions/StringExtendedMethods.h"

#include "engine/core/Scene.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

using namespace orvanta;

namespace {
struct World {
    test::TestWorld world;
    engine::Scene& scene = world.Scene();
    engine::Log& log = world.Log();
};
} // namespace

TEST(WordWrap, Table) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    // A line breaks at the last white space that keeps it within the width, and the blanks around
    // the break are dropped: "ab   cd" at 3 gives "ab" and "cd". A word longer than the width is
    // cut, as in "abcd", "efgh", "ij". Zero or a negative width turns wrapping off. Empty lines
    // are kept, and blanks at the ends go even when nothing is wrapped.
    const Case cases[] = {
        {"abc def ghi", 7, "abc def\nghi"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"abc def", 0, "abc def"},
        {"abc def", -3, "abc def"},
        {"  lead and trail  ", 40, "lead and trail"},
        {"one\n\ntwo", 10, "one\n\ntwo"},
        {"ab   cd", 3, "ab\ncd"},
        {"ünï cöd", 3, "ünï\ncöd"}, // widths count characters, not bytes
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtendedMethods::WordWrap(c.text, c.width), c.expected) << c.text;
}

TEST(WordWrap, BreakLineLooksBackForWhiteSpace) {
    EXPECT_EQ(StringExtendedMethods::BreakLine("abc def ghi", 0, 7), 7); // "abc def" fits exactly
    // Position 6 is inside the second word, so the search goes back to the blank at 3. Without any
    // blank, as in the next case, the full width is used. With nothing but blanks before the word,
    // the result is 0.
    EXPECT_EQ(StringExtendedMethods::BreakLine("abc defghi", 0, 6), 3);
    EXPECT_EQ(StringExtendedMethods::BreakLine("abcdefghij", 0, 4), 4);
    EXPECT_EQ(StringExtendedMethods::BreakLine("   abcdef", 0, 4), 0);
}

TEST(ListExtendedMethods, ShuffleIsAPermutationAndLeavesTinyListsAlone) {
    engine::Random random(42);
    std::vector<int> empty;
    ListExtendedMethods::Shuffle(empty, random);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    ListExtendedMethods::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    auto first = list;
    ListExtendedMethods::Shuffle(first, random);
    auto second = list;
    ListExtendedMethods::Shuffle(second, random);
    // Twenty elements make an unchanged order extremely unlikely, and the fixed seed gives the
    // same outcome on each run.
    EXPECT_NE(first, list);
    EXPECT_NE(first, second); // each shuffle gets its own generator
    // Once sorted, the list must equal the original, so nothing was lost or doubled.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, list);

    // The same engine seed gives the same shuffles.
    engine::Random again(42);
    auto replay = list;
    // Both runs make the same three calls in the same order. A shuffle may draw from the engine
    // generator even for a tiny list, so leaving one out on one side could shift the result.
    ListExtendedMethods::Shuffle(empty, again);
    ListExtendedMethods::Shuffle(one, again);
    ListExtendedMethods::Shuffle(replay, again);
    auto expected = list;
    engine::Random third(42);
    ListExtendedMethods::Shuffle(empty, third);
    ListExtendedMethods::Shuffle(one, third);
    ListExtendedMethods::Shuffle(expected, third);
    EXPECT_EQ(replay, expected);
}

TEST(ListExtendedMethods, GetRandomItemReachesEveryElement) {
    engine::Random random(1);
    const std::vector<char> list{'a', 'b', 'c'};
    std::string seen;
    // The chance that one of three letters is missing after 200 draws is practically zero. seen
    // takes a letter once, so the final comparison also excludes anything foreign.
    for (int i = 0; i < 200; ++i) {
        const char c = ListExtendedMethods::GetRandomItem(list, random);
        if (seen.find(c) == std::string::npos) seen += c;
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, "abc");
    EXPECT_THROW(ListExtendedMethods::GetRandomItem(std::vector<int>{}, random), std::out_of_range);
}

TEST(SceneObjectExtendedMethods, AddChildResetsPlacementAndTakesTheParentsLayer) {
    World w;
    auto templ = engine::Prefab::Create("Toy", [](engine::SceneObject& root) {
        root.GetTransform().SetLocalPosition({50, 60, 0});
        root.GetTransform().SetLocalScale({2, 2, 1});
        root.SetLayer(1);
    });
    engine::SceneObject& parent = w.scene.CreateObject("Box");
    parent.SetLayer(5);
    parent.GetTransform().SetLocalPosition({100, 0, 0});

    // Position, scale and layer of the template differ from both the defaults and the parent's, so
    // each reset shows. Under a parent they become zero, one and 5; without a parent, as below,
    // the template's own values stay.
    engine::SceneObject& child = SceneObjectExtendedMethods::AddChild(w.scene, &parent, *templ, true);
    EXPECT_EQ(child.GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(child.GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(child.GetLayer(), 5);

    engine::SceneObject& loose = SceneObjectExtendedMethods::AddChild(w.scene, nullptr, *templ, true);
    EXPECT_EQ(loose.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(loose.GetTransform().GetLocalPosition(), (engine::Vector3{50, 60, 0}));
    EXPECT_EQ(loose.GetLayer(), 1);
}

TEST(SceneObjectExtendedMethods, RemovalsDropTheChildCountAtOnce) {
    World w;
    engine::SceneObject& parent = w.scene.CreateObject("Shelf");
    for (int i = 0; i < 3; ++i) w.scene.CreateObject("Item", &parent.GetTransform());
    // Watches one child, to tell leaving the parent apart from being destroyed.
    engine::Ref<engine::SceneObject> first(parent.GetTransform().GetChild(0)->GetSceneObject());

    SceneObjectExtendedMethods::RemoveAllChild(parent);
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0);
    EXPECT_TRUE(first); // destroyed at the end of the frame, not before
    w.scene.Step(1.0 / 60);
    EXPECT_FALSE(first);

    engine::SceneObject& a = w.scene.CreateObject("A", &parent.GetTransform());
    engine::SceneObject& stranger = w.scene.CreateObject("Stranger");
    // An object that is not a child of this parent must leave the count alone.
    SceneObjectExtendedMethods::Remove(parent, &stranger);
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 1);
    SceneObjectExtendedMethods::Remove(parent, &a);
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0);
}

TEST(LayerSetter, TakesTheHighestBitAndRejectsNothingAndEverything) {
    World w;
    struct Case {
        int mask;
        int layer; // -1: refused with the error line
    };
    // With bits 2 and 3 set the higher one wins, giving 3. A mask of 0 has no bit and -1 has them
    // all, and both are refused.
    const Case cases[] = {{1 << 3, 3}, {(1 << 2) | (1 << 3), 3}, {1, 0}, {0, -1}, {-1, -1}};
    for (const auto& c : cases) {
        // Without clearing, the error from mask 0 would still be in the log and satisfy the check
        // for -1.
        w.log.Clear();
        engine::SceneObject& o = w.scene.CreateObject("Layered");
        // 9 is not the result of any mask in the table, so finding it afterwards means the layer
        // was left untouched.
        o.SetLayer(9);
        o.AddComponent<LayerSetter>().Layer = c.mask;
        w.scene.Step(1.0 / 60);
        if (c.layer < 0) {
            EXPECT_EQ(o.GetLayer(), 9) << c.mask;
            EXPECT_TRUE(w.log.Contains("You cannot use Nothing or Everything layer")) << c.mask;
        } else {
            EXPECT_EQ(o.GetLayer(), c.layer) << c.mask;
        }
    }
}
