/*
 * Checks the layout components against screens of chosen sizes: corner widgets, page scaling,
 * stacked lists, objects that shift with the screen ratio, orientation events and the notch. Most
 * tests follow one path: set the screen size and the component's fields, let the scene start or
 * step a frame so that the layout is applied, then read transforms, widget sizes and colliders.
 * Some then push a resize event and step again. The order matters, as the fields must be set
 * before the first layout. Expected values are worked out from the design sizes, so changing a
 * default in a component changes the numbers here.
 */
#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "framework/application/ApplicationBase.h"
#include "framework/layout/NotchLayoutUi.h"
#include "framework/layout/OrientationManager.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/ScreenRatioManager.h"
#include "framework/layout/Stretch.h"
#include "framework/layout/UICornerLayout.h"
#include "framework/layout/UIList.h"
#include "framework/layout/UITextureExtendedMethods.h"
#include "framework/pages/PageBase.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using namespace orvanta;

namespace {

// A button with sprite, collider and corner layout on a screen of a given size. The references are
// initialised in order of declaration, so the world has to stay first and the object before its
// components.
struct Corner {
    test::TestWorld world;
    engine::SceneObject& object = world.Scene().CreateObject("Button");
    engine::UISprite& sprite = object.AddComponent<engine::UISprite>();
    engine::BoxCollider& collider = object.AddComponent<engine::BoxCollider>();
    UICornerLayout* layout = nullptr;

    Corner(int w, int h, Position corner, BoxColliderExtension mode = BoxColliderExtension::None) {
        world.Scene().GetScreen().SetSize(w, h);
        layout = &object.AddComponent<UICornerLayout>();
        layout->PositionLayout = corner;
        layout->ColliderExtensionMode = mode;
        // The first layout happens in this frame, which is why the screen size, corner and mode
        // are all set above.
        world.StepFrames(1);
    }
    // The object has no parent, so its local position is also its distance from the screen's
    // centre.
    Vector3 At() const { return object.GetTransform().GetLocalPosition(); }
};

TEST(UICornerLayout, EachCornerOnAScreenTwiceTheDesignSize) {
    // 1296 x 776 is twice 648 x 388: k = 2, the widget is 92 across and its centre lies
    // 10·2 + 46 = 66 units from both edges of its corner (positions from the screen's centre).
    struct Case {
        Position corner;
        Vector3 at;
    };
    for (const Case c : {Case{Position::LeftBottom, {-648 + 66, -388 + 66, 0}},
                         Case{Position::LeftTop, {-648 + 66, 388 - 66, 0}},
                         Case{Position::RightBottom, {648 - 66, -388 + 66, 0}},
                         Case{Position::RightTop, {648 - 66, 388 - 66, 0}}}) {
        Corner f(1296, 776, c.corner);
        // Both ratios agree here, 1296 / 648 and 776 / 388, so this screen can't tell the scale
        // modes apart; other tests use 2000 x 1000 for that.
        EXPECT_FLOAT_EQ(f.layout->GetScaleCoeff(), 2.0f);
        EXPECT_EQ(f.At(), c.at) << static_cast<int>(c.corner);
        EXPECT_EQ(f.sprite.GetWidth(), 92);
        EXPECT_EQ(f.sprite.GetHeight(), 92);
        // Without an extension mode the collider is exactly as large as the sprite.
        EXPECT_EQ(f.collider.GetSize(), (Vector3{92, 92, 0}));
    }
}

// The default mode takes the smaller ratio: 2000 / 648 is about 3.09 and 1000 / 388 about 2.58.
// The side is 46 x 2.577 = 118.6, which is cut to 118 and not rounded to 119.
TEST(UICornerLayout, TheSizeIsTruncatedToWholeUnits) {
    Corner f(2000, 1000, Position::LeftBottom);
    EXPECT_NEAR(f.layout->GetScaleCoeff(), 1000.0f / 388, 1e-5);
    EXPECT_EQ(f.sprite.GetWidth(), 118);
    EXPECT_EQ(f.sprite.GetHeight(), 118);
}

// Equally grows the area by a fifth around the same centre. FillCorner adds one margin on the two
// sides facing the corner, 92 + 20 = 112, and so shifts the centre by half a margin, 10, towards
// it. EquallyAndFillCorner adds a margin on every side, 92 + 2 x 20 = 132, and the centre stays.
TEST(UICornerLayout, TouchAreaExtensions) {
    // k = 2, widget 92, margin m = 20.
    struct Case {
        BoxColliderExtension mode;
        Position corner;
        Vector3 size;
        Vector3 centre;
    };
    for (const Case c :
         {Case{BoxColliderExtension::Equally,
               Position::LeftBottom,
               {92 * 1.2f, 92 * 1.2f, 0},
               {0, 0, 0}},
          Case{BoxColliderExtension::FillCorner, Position::RightTop, {112, 112, 0}, {10, 10, 0}},
          Case{
              BoxColliderExtension::FillCorner, Position::LeftBottom, {112, 112, 0}, {-10, -10, 0}},
          Case{BoxColliderExtension::FillCorner, Position::LeftTop, {112, 112, 0}, {-10, 10, 0}},
          Case{
              BoxColliderExtension::FillCorner, Position::RightBottom, {112, 112, 0}, {10, -10, 0}},
          Case{BoxColliderExtension::EquallyAndFillCorner,
               Position::LeftTop,
               {132, 132, 0},
               {0, 0, 0}}}) {
        Corner f(1296, 776, c.corner, c.mode);
        EXPECT_NEAR(f.collider.GetSize().x, c.size.x, 1e-3) << static_cast<int>(c.mode);
        EXPECT_NEAR(f.collider.GetSize().y, c.size.y, 1e-3) << static_cast<int>(c.mode);
        EXPECT_EQ(f.collider.GetCenter(), c.centre)
            << static_cast<int>(c.mode) << " " << static_cast<int>(c.corner);
    }
    // With FillCorner the touch area reaches the very corner of the screen.
    Corner f(1296, 776, Position::RightTop, BoxColliderExtension::FillCorner);
    // The widget's centre is at (582, 322). Shifted by 10 and with a half size of 56, the area
    // ends at 592 + 56 = 648 and 332 + 56 = 388, the screen's edges, so a point one unit inside
    // still hits.
    EXPECT_TRUE(f.collider.Contains({647, 387, 0}));
}

TEST(UICornerLayout, OtherScaleModes) {
    struct Case {
        orvanta::ScaleMode mode;
        float k;
    };
    for (const Case c : {Case{orvanta::ScaleMode::ScreenWidth, 2000.0f / 648},
                         Case{orvanta::ScaleMode::ScreenHeight, 1000.0f / 388},
                         Case{orvanta::ScaleMode::MaxOfWidthAndHeight, 2000.0f / 648}}) {
        test::TestWorld world;
        // Not the design's proportions, so that the width and height ratios differ and show which
        // one a mode uses.
        world.Scene().GetScreen().SetSize(2000, 1000);
        engine::SceneObject& o = world.Scene().CreateObject("Button");
        o.AddComponent<engine::UISprite>();
        auto& layout = o.AddComponent<UICornerLayout>();
        layout.ScaleMode = c.mode;
        world.StepFrames(1);
        EXPECT_NEAR(layout.GetScaleCoeff(), c.k, 1e-5);
    }
}

// A corner value without a rule is logged and leaves position and size alone; an object without a
// widget gets a message of its own. Neither stops the frame.
TEST(UICornerLayout, TheMiddlesHaveNoRuleAndAMissingWidgetIsReported) {
    Corner f(1296, 776, Position::LeftMiddle);
    EXPECT_TRUE(f.world.LogContains("UICornerLayout: no placement rule"));
    EXPECT_EQ(f.At(), (Vector3{0, 0, 0}));
    EXPECT_EQ(f.sprite.GetWidth(), 100) << "unchanged";

    test::TestWorld world;
    world.Scene().CreateObject("Bare").AddComponent<UICornerLayout>();
    world.StepFrames(1);
    EXPECT_TRUE(world.LogContains("UICornerLayout: I can not find widget"));
}

TEST(UICornerLayout, AResizedScreenMovesTheWidgetToItsNewCorner) {
    Corner f(1296, 776, Position::RightTop);
    // Doubling the screen makes k = 4: the widget is 46 x 4 = 184 across and its centre 10 x 4 +
    // 92 = 132 from both edges.
    f.world.Events().push_back(engine::InputEvent::Size(2592, 1552));
    f.world.StepFrames(1);
    EXPECT_EQ(f.At(), (Vector3{1296 - 132, 776 - 132, 0}));
    EXPECT_EQ(f.sprite.GetWidth(), 184);
}

// Uniform takes the smaller ratio so that everything fits: 1080 / 1536, about 0.70, against 1920 /
// 2560 = 0.75. UniformToFill takes the larger. The layout coefficient is a fit as well: 1024 /
// 2048 = 0.5 is below 768 / 1152.
TEST(Stretch, FitAndFillCoefficients) {
    EXPECT_FLOAT_EQ(Stretch::FindScaleCoefficientUniform({1920, 1080}, {2560, 1536}),
                    1080.0f / 1536);
    EXPECT_FLOAT_EQ(Stretch::FindScaleCoefficientUniformToFill({1920, 1080}, {2560, 1536}), 0.75f);
    engine::Screen screen;
    screen.SetSize(1024, 768);
    EXPECT_FLOAT_EQ(Stretch::FindLayoutScaleCoefficient(screen, {2048, 1152}), 0.5f);
    EXPECT_EQ(Stretch::ScreenSize(screen), (Vector2{1024, 768}));
}

TEST(Scaler, SimpleAndSmartCoefficients) {
    // The source is the full size of the artwork and the work area the smaller part inside it; the
    // smart mode compares the screen with both.
    const Vector2 source{2560, 1536}, work{2048, 1152};
    struct Case {
        bool smart;
        bool uniform;
        Vector2 screen;
        // The coefficient handed to the smart mode as the last argument; k is the result expected.
        float c;
        float k;
    };
    // In the simple rows, uniform gives the smaller of the two source ratios and the others equal
    // the larger one, as in 2400 / 2560 = 0.9375. In the smart rows, 1100 x 650 at 0.5 lies
    // between 1024 x 576 and 1280 x 768, so 0.5 is kept. 1920 x 1080 is below the work area at 1
    // and falls back to 0.75.
    for (const Case t : {
             Case{false, true, {1920, 1080}, 1, 1080.0f / 1536},
             Case{false, false, {1920, 1080}, 1, 0.75f},
             Case{false, false, {2400, 1080}, 1, 0.9375f},
             Case{false, false, {1024, 768}, 1, 0.5f},
             // Between the work area and the source size drawn at c: c itself.
             Case{true, false, {2200, 1300}, 1, 1.0f},
             Case{true, true, {1100, 650}, 0.5f, 0.5f},
             // Outside that range: the simple coefficient.
             Case{true, false, {1920, 1080}, 1, 0.75f},
             Case{true, true, {2560, 1536}, 1, 1.0f},
         }) {
        EXPECT_NEAR(Scaler::GetSmartScaleCoefficient(t.smart, t.uniform, t.screen, source, work,
                                                     t.screen, t.c),
                    t.k, 1e-6)
            << t.screen.x << "x" << t.screen.y << (t.smart ? " smart" : "");
    }
}

TEST(Scaler, ScalesItsObjectAtStartAndOnResize) {
    test::TestWorld world;
    world.Scene().GetScreen().SetSize(1920, 1080);
    engine::SceneObject& page = world.Scene().CreateObject("Content");
    auto& scaler = page.AddComponent<Scaler>();
    scaler.IsUniform = false;
    world.StepFrames(1);
    // 1920 / 2560 = 0.75, set on all three axes. After the resize it is 768 / 1536 = 0.5.
    EXPECT_EQ(page.GetTransform().GetLocalScale(), (Vector3{0.75f, 0.75f, 0.75f}));
    world.Events().push_back(engine::InputEvent::Size(1024, 768));
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(scaler.GetScale(), 0.5f);
}

class StartPage final : public PageBase {};
class TestApplication final : public ApplicationBase {
protected:
    // Current is set before the base Awake runs, so whatever is reached from there already finds
    // this application.
    void Awake() override {
        Current = this;
        ApplicationBase::Awake();
    }
};

// An application over a resources folder, for what reads the resources through the registry.
struct WithResources {
    // Deferred, so a test can write its resource files and set component fields before it calls
    // Load itself.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    test::TempAssets assets{world.Log()};
    TestApplication* app = nullptr;
    explicit WithResources(int w = 1920, int h = 1080) {
        // The registry is static and outlives a test. It is reset here and again in the
        // destructor, so that no test finds the application of another.
        EntryPointBase::ResetRegistry();
        world.Scene().GetScreen().SetSize(w, h);
        engine::SceneObject& root = world.Scene().CreateObject("Application");
        app = &root.AddComponent<TestApplication>();
        app->Assets = assets.Shared();
        app->StartPage =
            &world.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<StartPage>();
    }
    ~WithResources() { EntryPointBase::ResetRegistry(); }
};

// At 1.25 the range runs from 2560 x 1440 to 3200 x 1920. Without a usable coefficient the result
// is the plain uniform fit, 1600 / 1536, which is smaller than 2800 / 2560.
TEST(Scaler, TheSmartScalerTakesTheBuildsGraphicCoefficient) {
    struct Case {
        // Contents of the rules file, or null to write no file at all. The good value uses a comma
        // as its decimal mark.
        const char* rules;
        float k;
    };
    // 2800 x 1600 lies between the work area and the source size drawn at 1.25.
    for (const Case c :
         {Case{R"({"scaleCoeff":"1,25"})", 1.25f}, Case{R"({"scaleCoeff":"big"})", 1600.0f / 1536},
          Case{nullptr, 1600.0f / 1536}}) {
        WithResources r(2800, 1600);
        if (c.rules) r.assets.Write("ScalingRules.json", c.rules);
        auto& scaler = r.world.Scene().CreateObject("Content").AddComponent<Scaler>();
        scaler.IsSmartScaler = true;
        // Load comes after the rules are written and the smart flag is set, since the scaler works
        // out its scale once the scene runs.
        r.world.Scene().Load();
        r.world.StepFrames(1);
        EXPECT_NEAR(scaler.GetScale(), c.k, 1e-5) << (c.rules ? c.rules : "no rules");
        // The null check has to come first, as a std::string can't be built from a null pointer.
        if (c.rules && std::string(c.rules).find("big") != std::string::npos) {
            EXPECT_TRUE(r.world.LogContains("Scaler:")) << "a bad coefficient is reported";
        }
    }
}

TEST(UITextureExtendedMethods, AccessorsAndLoadingThroughTheRegistry) {
    WithResources r;
    r.assets.Write(
        "Art/flag.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="40" height="20" fill="#ff0000"/></svg>)");
    r.world.Scene().Load();
    engine::SceneObject& o = r.world.Scene().CreateObject("Picture");
    auto& widget = o.AddComponent<engine::UITexture>();
    UITextureExtendedMethods::SetScale(widget, {12.7f, 30.2f});
    // Widget sizes are whole numbers, so 12.7 and 30.2 lose their fractions.
    EXPECT_EQ(UITextureExtendedMethods::GetScale(widget), (Vector2{12, 30}));
    UITextureExtendedMethods::SetPosition(widget, {5, 6, 0});
    EXPECT_FLOAT_EQ(UITextureExtendedMethods::X(widget), 5);
    EXPECT_FLOAT_EQ(UITextureExtendedMethods::Y(widget), 6);
    o.GetTransform().SetLocalScale({2, 3, 1});
    // Widht and Height read the transform's scale, 2 and 3, and not the widget's size of 12 x 30.
    // A null widget gives 0.
    EXPECT_FLOAT_EQ(UITextureExtendedMethods::Widht(&widget), 2);
    EXPECT_FLOAT_EQ(UITextureExtendedMethods::Height(&widget), 3);
    EXPECT_FLOAT_EQ(UITextureExtendedMethods::Height(nullptr), 0);

    // The path is given without an extension; the file on disk is flag.svg. The widget then takes
    // the picture's 40 x 20 in place of the size set above.
    ASSERT_TRUE(UITextureExtendedMethods::LoadTexture(widget, "Art/flag"));
    ASSERT_TRUE(widget.GetMainTexture());
    EXPECT_EQ(UITextureExtendedMethods::GetScale(*widget.GetMainTexture()),
              (Vector2{static_cast<float>(widget.GetMainTexture()->Width()),
                       static_cast<float>(widget.GetMainTexture()->Height())}));
    EXPECT_EQ(UITextureExtendedMethods::GetScale(widget), (Vector2{40, 20}))
        << "sized to the picture";
    // A failed load returns false and logs the path, and the widget keeps the texture it had.
    EXPECT_FALSE(UITextureExtendedMethods::LoadTexture(widget, "Art/missing"));
    EXPECT_TRUE(r.world.LogContains("LoadTexture: no texture Art/missing"));
    EXPECT_TRUE(widget.GetMainTexture()) << "the old picture stays";
}

// A list object with helpers that add children and read their places by name. The name must exist,
// as the result of Find is dereferenced at once.
struct List {
    test::TestWorld world;
    engine::SceneObject& list = world.Scene().CreateObject("List");
    UIList& component = list.AddComponent<UIList>();

    // With collider set to false the size is ignored and the child has no extent for the list to
    // measure.
    engine::SceneObject& Child(const char* name, Vector3 size, bool collider = true) {
        engine::SceneObject& c = world.Scene().CreateObject(name, &list.GetTransform());
        if (collider) c.AddComponent<engine::BoxCollider>().SetSize(size);
        return c;
    }
    float Y(const char* name) const { return list.GetTransform().Find(name)->GetLocalPosition().y; }
    float X(const char* name) const { return list.GetTransform().Find(name)->GetLocalPosition().x; }
};

// Neighbours are spaced by half of each one's extent. Vertically b is at -(50 + 50) = -100.
// Horizontally b is at 100 + 150 = 250 and c at 250 + 150 + 50 = 450.
TEST(UIList, StacksChildrenEdgeToEdge) {
    List f;
    f.Child("a", {200, 100, 0});
    f.Child("b", {300, 100, 0});
    f.Child("c", {100, 100, 0});
    f.world.StepFrames(1);
    EXPECT_FLOAT_EQ(f.Y("a"), 0);
    EXPECT_FLOAT_EQ(f.Y("b"), -100);
    EXPECT_FLOAT_EQ(f.Y("c"), -200);
    EXPECT_FLOAT_EQ(f.X("a"), 100) << "half its own width";
    EXPECT_FLOAT_EQ(f.X("b"), 150);

    f.component.arrangement = UIList::Arrangement::Horizontal;
    // Changing the arrangement alone is not relied on here: the flag asks for a new layout, done
    // in the next frame.
    f.component.Reposition = true;
    f.world.StepFrames(1);
    EXPECT_FLOAT_EQ(f.X("a"), 0);
    EXPECT_FLOAT_EQ(f.X("b"), 250);
    EXPECT_FLOAT_EQ(f.X("c"), 450);
}

TEST(UIList, SortedByNameSkippingInactiveChildrenAndThoseWithoutACollider) {
    List f;
    f.component.sorted = true;
    // Created out of order on purpose, so that the sort and not the order of creation gives a, b,
    // c.
    f.Child("c", {100, 50, 0});
    f.Child("a", {100, 50, 0});
    f.Child("hidden", {100, 50, 0}).SetActive(false);
    f.Child("plain", {}, false);
    f.Child("b", {100, 50, 0});
    f.world.StepFrames(1);
    EXPECT_FLOAT_EQ(f.Y("a"), 0);
    EXPECT_FLOAT_EQ(f.Y("b"), -50);
    EXPECT_FLOAT_EQ(f.Y("c"), -100);
    // Had it been laid out, it would stand fourth by name, at -150.
    EXPECT_FLOAT_EQ(f.Y("hidden"), 0) << "left where it was";
}

// A request made before the scene has loaded only raises the flag. The layout comes with the start
// and clears it: b ends at -(5 + 5) = -10.
TEST(UIList, ARequestBeforeStartWaitsForStart) {
    test::TestWorld world(test::TestWorld::Loading::Deferred);
    engine::SceneObject& list = world.Scene().CreateObject("List");
    auto& component = list.AddComponent<UIList>();
    for (const char* name : {"a", "b"})
        world.Scene()
            .CreateObject(name, &list.GetTransform())
            .AddComponent<engine::BoxCollider>()
            .SetSize({10, 10, 0});
    component.OnReposition();
    EXPECT_TRUE(component.Reposition);
    world.Scene().Load();
    world.StepFrames(1);
    EXPECT_FALSE(component.Reposition);
    EXPECT_FLOAT_EQ(list.GetTransform().Find("b")->GetLocalPosition().y, -10);
}

// The shift grows linearly between the two ratios and is held at its ends outside them. At 2108 px
// it is 50 x 0.058 / 0.115, about 25.2.
TEST(ScreenRatioManager, ObjectsSlideBetweenTheTwoRatios) {
    struct Case {
        int width;
        float x;
    };
    // Height 1000: ratio 2.05 at 2050 px, 2.165 at 2165 px, halfway at 2107.5.
    for (const Case c :
         {Case{1920, 0}, Case{2050, 0}, Case{2108, 50.0f * (2.108f - 2.05f) / 0.115f},
          Case{2165, 50}, Case{2400, 50}}) {
        test::TestWorld world(test::TestWorld::Loading::Deferred);
        world.Scene().GetScreen().SetSize(c.width, 1000);
        engine::SceneObject& button = world.Scene().CreateObject("Button");
        button.GetTransform().SetLocalPosition({0, 10, 0});
        auto& manager = world.Scene().CreateObject("Ratio").AddComponent<ScreenRatioManager>();
        // The first position is left empty, yet the button keeps y 10 on narrow screens, so the
        // start of the slide comes from the object's own place. The position therefore has to be
        // set before Load.
        manager.MoveRules.push_back({{}, {50, 10, 0}, &button.GetTransform()});
        world.Scene().Load();
        EXPECT_NEAR(button.GetTransform().GetLocalPosition().x, c.x, 1e-2) << c.width;
        EXPECT_FLOAT_EQ(button.GetTransform().GetLocalPosition().y, 10) << c.width;
    }
}

TEST(OrientationManager, TellsWhenTheScreenTurns) {
    test::TestWorld world;
    auto& manager = world.Scene().CreateObject("Orientation").AddComponent<OrientationManager>();
    manager._debugMode = true;
    std::vector<engine::ScreenOrientation> seen;
    // The event belongs to the class and not to this manager, so listeners need no instance.
    auto sub = OrientationManager::orientationChangedEvent.Subscribe(
        [&](engine::ScreenOrientation o) { seen.push_back(o); });
    world.StepFrames(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(world.LogContains("Screen.orientation = LandscapeLeft"));
    world.Events().push_back(engine::InputEvent::Size(1080, 1920));
    world.StepFrames(2);
    // Two frames have passed since the turn, so this also shows that the event is raised once and
    // not in every frame. 1080 x 1920 is taller than wide and counts as portrait.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], engine::ScreenOrientation::Portrait);
}

// A widget at -900 has its left edge at 960 - 900 - 50 = 10 px, so it moves 70 to reach 80 and 10
// more for the offset. At 900 the right edge is at 1910 and the shift is -80. A widget wholly
// inside stays put, without the offset.
TEST(NotchLayoutUi, AWidgetUnderTheCutOutMovesIntoTheSafeAreaAndOffsetFurther) {
    struct Case {
        float x;     // widget centre, world
        float moved; // expected change of its x
    };
    // 1920 wide, safe area from x 80 to 1840; widget 100 wide; offset 10.
    for (const Case c :
         {Case{-900, (80 - 10.0f) + 10}, Case{900, -((1910 - 1840.0f) + 10)}, Case{0, 0}}) {
        test::TestWorld world;
        // Given as left, bottom, width and height, so the right limit is 80 + 1760 = 1840.
        world.Scene().GetScreen().SetSafeArea(engine::Rect{80, 0, 1760, 1080});
        world.Scene().CreateObject("Camera").AddComponent<engine::UICamera>();
        engine::SceneObject& o = world.Scene().CreateObject("Button");
        o.GetTransform().SetLocalPosition({c.x, 0, 0});
        auto& widget = o.AddComponent<engine::UISprite>();
        auto& notch = o.AddComponent<NotchLayoutUi>();
        notch.Widget = &widget;
        notch.Offset = 10;
        world.StepFrames(1);
        EXPECT_NEAR(o.GetTransform().GetLocalPosition().x - c.x, c.moved, 1e-3) << c.x;
    }
}

} // namespace
