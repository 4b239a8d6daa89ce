/*
 * Draws sprites, panels and plain renderers into a 200 x 200 frame and compares single pixels with
 * the expected colours. The fixture generates its pictures in memory, packs them into two atlases
 * and offers Panel and Sprite to build a scene. A test then sets depths, clips, alpha or
 * transforms, calls view.Step() and probes points with view.At, whose origin is the centre of the
 * frame with y upwards. Probes sit where shapes overlap or just beside an edge, so moving or
 * resizing a sprite usually means recomputing them.
 */
#include "../render/Offscreen.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRenderQueue.h"
#include "engine/ui/UIRendererSort.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// A 200 x 200 frame with a UI root and an atlas of solid and split pictures.
struct ToolkitDraw : ::testing::Test {
    // The pictures go into the file source before the atlases are built from it. Both atlases
    // share that source but take different folders, which gives the tests two textures that cannot
    // share a draw call.
    ToolkitDraw() {
        files->Add("art/red.svg", SolidSvg(40, 40, "#ff0000"));
        files->Add("art/green.svg", SolidSvg(40, 40, "#00ff00"));
        files->Add("art/blue.svg", SolidSvg(40, 40, "#0000ff"));
        files->Add("art/white.svg", SolidSvg(40, 40, "#ffffff"));
        files->Add("art/split.svg", SplitSvg(40, 40, "#ff0000", "#0000ff"));
        files->Add("art/framed.svg", FramedSvg(40, 10, "#ff0000", "#00ff00"));
        files->Add("art/plain.svg", SolidSvg(40, 40, "#ffffff"));
        files->Add("other/yellow.svg", SolidSvg(40, 40, "#ffff00"));
        atlas = std::make_shared<Atlas>("art", files, view.log);
        other = std::make_shared<Atlas>("other", files, view.log);
        atlas->SetBorder("framed", {10, 10, 10, 10});
        // A plain white picture with borders is cut into nine parts of one colour, so a gap
        // between them would show as the black background.
        atlas->SetBorder("plain", {10, 10, 10, 10});
        root = &view.scene.CreateObject("UI Root");
        root->AddComponent<UIRoot>();
    }

    UIPanel& Panel(const char* name, int depth, SceneObject* parent = nullptr) {
        SceneObject& o =
            view.scene.CreateObject(name, parent ? &parent->GetTransform() : &root->GetTransform());
        auto& p = o.AddComponent<UIPanel>();
        p.SetDepth(depth);
        return p;
    }
    // The new object is named after its picture and placed relative to parent, normally a panel's
    // object. Default sprites reach 30 units from their centre; a null from selects the main
    // atlas.
    UISprite& Sprite(SceneObject& parent, const char* sprite, int depth, Vector2 at,
                     Vector2 size = {60, 60}, std::shared_ptr<Atlas> from = nullptr) {
        SceneObject& o = view.scene.CreateObject(sprite, &parent.GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto& s = o.AddComponent<UISprite>();
        s.SetAtlas(from ? from : atlas);
        s.SetSpriteName(sprite);
        s.SetDepth(depth);
        s.SetDimensions(size.x, size.y);
        return s;
    }

    Offscreen view;
    std::shared_ptr<MemoryFileSource> files = std::make_shared<MemoryFileSource>();
    std::shared_ptr<Atlas> atlas;
    std::shared_ptr<Atlas> other;
    SceneObject* root = nullptr;
};

TEST_F(ToolkitDraw, DepthOrdersWidgetsInAPanelAndPanelsAmongThemselves) {
    UIPanel& low = Panel("low", 0);
    UIPanel& high = Panel("high", 1);
    // Red spans x -50..10, green -10..50 and blue 30..90. So x = 0 tests red against green, x = 40
    // tests green against blue, and x = -40 shows red alone.
    UISprite& red = Sprite(low.GetSceneObject(), "red", 5, {-20, 0});
    UISprite& green = Sprite(low.GetSceneObject(), "green", 6, {20, 0});
    // A widget of a higher panel draws above a deeper widget of a lower one.
    Sprite(high.GetSceneObject(), "blue", -10, {60, 0});
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 255, 0)) << "depth 6 over depth 5";
    EXPECT_TRUE(Near(view.At(40, 0), 0, 0, 255)) << "panel depth 1 over panel depth 0";
    EXPECT_TRUE(Near(view.At(-40, 0), 255, 0, 0));

    red.SetDepth(7);
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 255, 0, 0));
    // Moves the whole panel under the other one, so green now covers blue at x = 40 although the
    // widget depths there are unchanged.
    high.SetDepth(-1);
    view.Step();
    EXPECT_TRUE(Near(view.At(40, 0), 0, 255, 0));
    (void)green;
}

TEST_F(ToolkitDraw, DrawCallsAreNumberedAcrossPanelsAndBatchedByTexture) {
    UIPanel& a = Panel("a", 0);
    UIPanel& b = Panel("b", 1);
    UISprite& s1 = Sprite(a.GetSceneObject(), "red", 0, {-60, 0});
    UISprite& s2 = Sprite(a.GetSceneObject(), "green", 1, {0, 0}); // same atlas page: same call
    UISprite& s3 = Sprite(a.GetSceneObject(), "yellow", 2, {60, 0}, {60, 60}, other);
    UISprite& s4 = Sprite(b.GetSceneObject(), "blue", 0, {0, 60}); // another panel: new call
    view.Step();
    // Numbers start at 3000 and go up by one per draw call in drawing order. Yellow needs a second
    // texture and so gets 3001; blue returns to the first atlas but belongs to another panel, so
    // it gets 3002 and does not join the first call.
    EXPECT_EQ(s1.GetRenderQueue(), 3000);
    EXPECT_EQ(s2.GetRenderQueue(), 3000);
    EXPECT_EQ(s3.GetRenderQueue(), 3001);
    EXPECT_EQ(s4.GetRenderQueue(), 3002);
    EXPECT_EQ(root->GetComponent<UIRoot>()->GetDrawCallCount(), 3);
    EXPECT_EQ(a.GetDrawCallCount(), 2);
}

TEST_F(ToolkitDraw, RendererDrawsBetweenWidgetsByRenderQueue) {
    UIPanel& panel = Panel("panel", 0);
    Sprite(panel.GetSceneObject(), "red", 0, {0, 0}, {100, 100}); // queue 3000
    UISprite& top =
        Sprite(panel.GetSceneObject(), "yellow", 1, {30, 0}, {40, 40}, other); // queue 3001

    SceneObject& thing = view.scene.CreateObject("thing");
    // Blue spans -20..20, red -50..50 and yellow 10..50. At x = 0 blue meets red only, while at x
    // = 15 all three overlap.
    thing.AddComponent<SpriteRenderer>().SetSprite(atlas, "blue"); // 40 x 40 at the centre
    auto& queue = thing.AddComponent<UIRenderQueue>();
    // Equal to red's queue on purpose: on a tie the renderer must land above the widget.
    queue.SetRenderQueue(3000);
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 0, 255)) << "above the red widget at its own queue";
    EXPECT_TRUE(Near(view.At(15, 0), 255, 255, 0)) << "below the next draw call";

    queue.SetRenderQueue(2999);
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 255, 0, 0)) << "below the red widget";

    // The sort helper follows a widget's draw call.
    view.scene.Destroy(queue);
    // The fixed queue component was destroyed first, so that the helper alone decides where the
    // renderer is drawn.
    auto& sort = thing.AddComponent<UIRendererSort>();
    sort.SetWidget(&top);
    sort.SetAbove(true);
    view.Step();
    EXPECT_TRUE(Near(view.At(15, 0), 0, 0, 255)) << "just above the yellow widget";
    // Below yellow must not mean below everything: the renderer has to fit between the two draw
    // calls, which is why x = -15, where blue covers red, is probed too.
    sort.SetAbove(false);
    view.Step();
    EXPECT_TRUE(Near(view.At(15, 0), 255, 255, 0)) << "just below the yellow widget";
    EXPECT_TRUE(Near(view.At(-15, 0), 0, 0, 255)) << "still above the red one";
}

TEST_F(ToolkitDraw, PanelsClipTheirWidgetsAndNestedClipsIntersect) {
    UIPanel& outer = Panel("outer", 0);
    outer.SetClipping(UIClipping::HardClip);
    outer.SetBaseClipRegion({0, 0}, {100, 100}); // -50..50
    Sprite(outer.GetSceneObject(), "red", 0, {0, 0}, {180, 40});
    UIPanel& inner = Panel("inner", 1, &outer.GetSceneObject());
    inner.GetTransform().SetLocalPosition({40, 0, 0});
    inner.SetClipping(UIClipping::HardClip);
    inner.SetBaseClipRegion({0, 0}, {40, 160}); // x 20..60, y -80..80 before the outer clip
    // Larger than either clip, so the visible green is exactly their overlap: x 20..60 cut to
    // 20..50, and y -80..80 cut to -50..50. The probes at x = 55 and y = 55 fall inside the inner
    // region but outside the outer one.
    Sprite(inner.GetSceneObject(), "green", 0, {0, 0}, {180, 180});
    view.Step();

    EXPECT_TRUE(Near(view.At(-45, 0), 255, 0, 0));
    EXPECT_TRUE(Near(view.At(-55, 0), 0, 0, 0)) << "outside the outer clip";
    EXPECT_TRUE(Near(view.At(30, 0), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(30, 45), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(30, 55), 0, 0, 0)) << "inner clip cut by the outer one";
    EXPECT_TRUE(Near(view.At(55, 0), 0, 0, 0)) << "inner clip cut by the outer one";
    EXPECT_TRUE(Near(view.At(10, 0), 255, 0, 0)) << "left of the inner clip";
}

TEST_F(ToolkitDraw, PanelAlphaMultipliesWidgetAlpha) {
    UIPanel& outer = Panel("outer", 0);
    outer.SetAlpha(0.5f);
    // Panel 0.5 times widget 0.5 is 0.25, and 0.25 x 255 is about 64 on black. The sprite in the
    // inner panel keeps its own alpha and reaches the same value through the two panels.
    UISprite& w = Sprite(outer.GetSceneObject(), "white", 0, {-50, 0});
    w.SetAlpha(0.5f);
    UIPanel& inner = Panel("inner", 1, &outer.GetSceneObject());
    inner.SetAlpha(0.5f);
    Sprite(inner.GetSceneObject(), "white", 0, {50, 0});
    view.Step();
    EXPECT_TRUE(Near(view.At(-50, 0), 64, 64, 64, 3)) << "0.5 x 0.5 over black";
    EXPECT_TRUE(Near(view.At(50, 0), 64, 64, 64, 3)) << "nested panels multiply";
    EXPECT_FLOAT_EQ(w.GetFinalAlpha(), 0.25f);

    // Zero on the outer panel must hide the widget even though its own alpha is still 0.5.
    outer.SetAlpha(0);
    view.Step();
    EXPECT_TRUE(Near(view.At(-50, 0), 0, 0, 0));
}

TEST_F(ToolkitDraw, MirroredTransformsDrawMirrored) {
    UIPanel& panel = Panel("panel", 0);
    UISprite& plain = Sprite(panel.GetSceneObject(), "split", 0, {-50, 40});
    UISprite& flipped = Sprite(panel.GetSceneObject(), "split", 0, {50, 40});
    // Half a turn about y shows the quad from behind, so it would vanish if back faces were
    // dropped.
    flipped.GetTransform().SetLocalEulerAngles({0, 180, 0});
    UISprite& upside = Sprite(panel.GetSceneObject(), "split", 0, {-50, -40});
    // Despite the variable's name this mirrors left and right, not top and bottom, because only x
    // is negated.
    upside.GetTransform().SetLocalScale({-1, 1, 1});
    SceneObject& r = view.scene.CreateObject("renderer");
    r.GetTransform().SetLocalPosition({50, -40, 0});
    auto& sr = r.AddComponent<SpriteRenderer>();
    sr.SetSprite(atlas, "split");
    sr.SetFlipX(true);
    view.Step();
    EXPECT_TRUE(Near(view.At(-65, 40), 255, 0, 0));
    EXPECT_TRUE(Near(view.At(-35, 40), 0, 0, 255));
    EXPECT_TRUE(Near(view.At(35, 40), 0, 0, 255)) << "turned 180 degrees about y";
    EXPECT_TRUE(Near(view.At(65, 40), 255, 0, 0));
    EXPECT_TRUE(Near(view.At(-65, -40), 0, 0, 255)) << "negative x scale";
    // Probed 10 from the centre rather than 15: the renderer shows the picture at its own 40
    // width, while the widgets are 60 wide.
    EXPECT_TRUE(Near(view.At(40, -40), 0, 0, 255)) << "renderer flipped";
    EXPECT_TRUE(Near(view.At(60, -40), 255, 0, 0));
    (void)plain;

    // A quarter turn (counter-clockwise): the left half ends up at the bottom.
    plain.GetTransform().SetLocalEulerAngles({0, 0, 90});
    view.Step();
    // The turn takes a point 15 left of the centre to 15 below it, so red is expected at y = 40 -
    // 15 = 25.
    EXPECT_TRUE(Near(view.At(-50, 25), 255, 0, 0)) << "left half turned to the bottom";
    EXPECT_TRUE(Near(view.At(-50, 55), 0, 0, 255)) << "right half turned to the top";
}

TEST_F(ToolkitDraw, SlicedSpritesKeepTheirCorners) {
    UIPanel& panel = Panel("panel", 0);
    UISprite& s = Sprite(panel.GetSceneObject(), "framed", 0, {0, 0}, {160, 80});
    // The widget spans x -80..80 and y -40..40. With a frame of 10, the probes at 75 and 35 fall
    // in the red border, and those at 65 and 25 just inside it in the green.
    s.SetType(UISprite::Type::Sliced);
    view.Step();
    // The frame stays 10 wide at every edge; the middle stretches.
    for (auto [x, y] :
         {std::pair{-75.f, 0.f}, {75.f, 0.f}, {0.f, 35.f}, {0.f, -35.f}, {-75.f, 35.f}})
        EXPECT_TRUE(Near(view.At(x, y), 255, 0, 0)) << x << "," << y;
    for (auto [x, y] :
         {std::pair{-65.f, 0.f}, {65.f, 0.f}, {0.f, 25.f}, {0.f, -25.f}, {-65.f, 25.f}})
        EXPECT_TRUE(Near(view.At(x, y), 0, 255, 0)) << x << "," << y;

    s.SetType(UISprite::Type::Simple);
    view.Step();
    // Stretched whole: the left border is 40 wide now.
    EXPECT_TRUE(Near(view.At(-50, 0), 255, 0, 0));
}

TEST_F(ToolkitDraw, SlicesMeetWithoutGapsAtFractionalPlaces) {
    UIPanel& panel = Panel("panel", 0);
    panel.GetTransform().SetLocalScale({1.37f, 1.37f, 1});
    // Odd sizes, a fractional position and the 1.37 scale put the inner seams between pixels. The
    // widget covers roughly x -66..67 and y -37..36 on screen, so the scan stays inside it and
    // still crosses the seams, which lie near x -52 and 53 and y -23 and 22.
    UISprite& s = Sprite(panel.GetSceneObject(), "plain", 0, {0.3f, -0.45f}, {97, 53});
    s.SetType(UISprite::Type::Sliced);
    view.Step();
    // Every pixel well inside the widget is covered: no hairline between the nine parts.
    for (int y = -30; y <= 30; ++y)
        for (int x = -60; x <= 60; ++x)
            ASSERT_TRUE(
                Near(view.At(static_cast<float>(x), static_cast<float>(y)), 255, 255, 255, 2))
                << x << "," << y;
}

TEST_F(ToolkitDraw, BatchingMergesSubmissionsWithoutChangingThePicture) {
    UIPanel& panel = Panel("panel", 0);
    // Neighbours overlap: red spans -80..-20, green -40..20 and blue 0..60. Merging them in the
    // wrong order would therefore change some of the sampled colours.
    Sprite(panel.GetSceneObject(), "red", 0, {-50, 0});
    Sprite(panel.GetSceneObject(), "green", 1, {-10, 0});
    Sprite(panel.GetSceneObject(), "blue", 2, {30, 0});
    view.renderer->SetBatching(false);
    view.Step();
    // Has to be read before the next Step, which replaces the count.
    const int separate = view.renderer->LastSubmitCount();
    std::vector<Rgba> before;
    for (int x = -90; x <= 90; x += 10)
        before.push_back(view.At(static_cast<float>(x), 0));
    view.renderer->SetBatching(true);
    view.Step();
    EXPECT_EQ(separate, 3);
    EXPECT_EQ(view.renderer->LastSubmitCount(), 1);
    for (int x = -90, i = 0; x <= 90; x += 10, ++i) {
        // The tolerance is 0: both frames must match exactly at the 19 sampled points, x from -90
        // to 90 in steps of 10.
        const Rgba p = view.At(static_cast<float>(x), 0);
        EXPECT_TRUE(Near(p, before[static_cast<std::size_t>(i)].r,
                         before[static_cast<std::size_t>(i)].g,
                         before[static_cast<std::size_t>(i)].b, 0))
            << x;
    }
}

// Counts the notices its own object gets, so the test can tell one per frame from one per quad.
struct CountDrawn : Component {
    int drawn = 0;
    void OnDrawn() override { ++drawn; }
};

TEST_F(ToolkitDraw, DrawnObjectsAreToldOncePerFrame) {
    UIPanel& panel = Panel("panel", 0);
    UISprite& sliced = Sprite(panel.GetSceneObject(), "framed", 0, {0, 0});
    sliced.SetType(UISprite::Type::Sliced); // nine quads, one notice
    auto& counter = sliced.GetSceneObject().AddComponent<CountDrawn>();
    UISprite& hidden = Sprite(panel.GetSceneObject(), "red", 0, {0, 0});
    // Fully transparent, so it is not drawn and its counter has to stay at 0.
    hidden.SetAlpha(0);
    auto& hiddenCounter = hidden.GetSceneObject().AddComponent<CountDrawn>();
    view.Step();
    view.Step();
    // Two frames give two notices; one per quad would have given 18.
    EXPECT_EQ(counter.drawn, 2);
    EXPECT_EQ(hiddenCounter.drawn, 0);
}

} // namespace
} // namespace engine::test
