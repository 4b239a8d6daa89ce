/*
 * Drives the UI widgets through frames of an offscreen scene and checks widget state, change
 * events and drawn pixels. The fixture builds one root with a camera and a panel, and the tests
 * hang their objects below it. Input goes in as events through a step, and most results are read
 * after that step, because layout, dragging, rasterising and upload are settled there. Coordinates
 * are centred with y up, on a view 200 by 200, so a pixel check at x 35 lies 35 right of the
 * middle. The picture tests also count rasterisations and live pixels, since a new scale has to
 * hold for some frames before a picture is made again.
 */
#include "../render/Offscreen.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

using T = InputEvent::Type;

struct Widgets : ::testing::Test {
    // The picture goes in before the atlas is built over the art folder, and White finds it there
    // by its file name without the extension. The root gets its components here so that each test
    // starts with a camera to route input and a panel to draw into.
    Widgets() {
        files->Add("art/white.svg", SolidSvg(40, 40, "#ffffff"));
        atlas = std::make_shared<Atlas>("art", files, view.log);
        root = &view.scene.CreateObject("root");
        root->AddComponent<UIRoot>();
        root->AddComponent<UICamera>();
        root->AddComponent<UIPanel>();
    }
    // Without a parent the object hangs below the root. The position is local to the parent, so it
    // shifts and scales with it. The scene owns the object, and the reference is only borrowed.
    SceneObject& Object(const char* name, Vector2 at = {}, SceneObject* parent = nullptr) {
        SceneObject& o =
            view.scene.CreateObject(name, parent ? &parent->GetTransform() : &root->GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return o;
    }
    // The picture is plain white, so a tint set on the sprite shows as exactly that colour in the
    // pixel checks. A greater depth draws over a smaller one, which is how a check mark or a
    // slider's fill covers its background.
    UISprite& White(SceneObject& o, Vector2 size, int depth = 0) {
        auto& s = o.AddComponent<UISprite>();
        s.SetAtlas(atlas);
        s.SetSpriteName("white");
        s.SetDimensions(size.x, size.y);
        s.SetDepth(depth);
        return s;
    }
    // Takes view coordinates and sends down and up as two separate frames with the same finger, so
    // the press and the release are each seen by a full step.
    void Tap(float x, float y) {
        view.Step({InputEvent::Finger(T::FingerDown, 0, view.Screen(x, y))});
        view.Step({InputEvent::Finger(T::FingerUp, 0, view.Screen(x, y))});
    }

    // Declared first, so it is built before the other members and destroyed after them. The
    // constructor body already uses its log and its scene.
    Offscreen view;
    std::shared_ptr<MemoryFileSource> files = std::make_shared<MemoryFileSource>();
    std::shared_ptr<Atlas> atlas;
    SceneObject* root = nullptr;
};

TEST_F(Widgets, TogglesOfAGroupAreExclusive) {
    std::vector<UIToggle*> toggles;
    std::vector<UISprite*> checks;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The centres are x -60, 0 and 60 with boxes 40 wide, so gaps of 20 keep a tap from
        // reaching two toggles.
        SceneObject& o = Object("toggle", {-60.0f + 60.0f * static_cast<float>(i), 0});
        White(o, {40, 40});
        o.AddComponent<BoxCollider>().ResizeToWidget();
        auto& t = o.AddComponent<UIToggle>();
        t.SetGroup(1);
        checks.push_back(&White(Object("check", {}, &o), {20, 20}, 1));
        // The check mark is shown through its alpha, which follows the value: 0 when off and 1
        // when on, as checked below.
        t.SetActiveWidget(checks.back());
        (void)t.Changed.Subscribe(
            [&changes, i](bool v) { changes.push_back(std::to_string(i) + (v ? "+" : "-")); });
        toggles.push_back(&t);
    }
    // The subscriptions above are released at once; keep real ones for the check.
    std::vector<Subscription> keep;
    for (int i = 0; i < 3; ++i)
        keep.push_back(toggles[static_cast<std::size_t>(i)]->Changed.Subscribe(
            [&changes, i](bool v) { changes.push_back(std::to_string(i) + (v ? "+" : "-")); }));
    view.Step();
    Tap(-60, 0);
    Tap(60, 0);
    Tap(60, 0); // clicking the one that is on keeps it on
    // The tap at -60 gives "0+". The first tap at 60 turns the old toggle off before it turns the
    // new one on, giving "0-" and then "2+", and the second tap there adds nothing. Each change
    // appears once, so the subscriptions dropped in the first loop are really gone.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(toggles[0]->GetValue());
    EXPECT_TRUE(toggles[2]->GetValue());
    EXPECT_EQ(checks[0]->GetAlpha(), 0);
    EXPECT_EQ(checks[2]->GetAlpha(), 1);

    // Without a group it is a check box.
    toggles[1]->SetGroup(0);
    // The first tap turns it on and the second off, which a member of a group would refuse. Toggle
    // 2 stays on throughout, as toggle 1 has left its group.
    Tap(0, 0);
    Tap(0, 0);
    EXPECT_FALSE(toggles[1]->GetValue());
    EXPECT_TRUE(toggles[2]->GetValue());
}

TEST_F(Widgets, SliderFollowsThePointerAndFillsItsBar) {
    SceneObject& o = Object("slider");
    White(o, {100, 20}); // x -50..50
    o.AddComponent<BoxCollider>().ResizeToWidget();
    // The fill sits at the bar's left edge and has a left pivot, so a change of its width moves
    // only its right end.
    SceneObject& fill = Object("fill", {-50, 0}, &o);
    UISprite& fore = White(fill, {100, 20}, 1);
    fore.SetPivot(UIPivot::Left);
    fore.SetColor({1, 0, 0, 1});
    SceneObject& thumb = Object("thumb", {}, &o);
    auto& slider = o.AddComponent<UISlider>();
    slider.SetForeground(&fore);
    slider.SetThumb(&thumb.GetTransform());
    // Starts outside the range 0 to 1, so an event that never came could not pass for a reported
    // value.
    float reported = -1;
    Subscription s = slider.Changed.Subscribe([&](float v) { reported = v; });
    view.Step();
    // The bar runs from -50 to 50, so x -25 gives (-25 + 50) / 100 = 0.25. Pressing alone sets the
    // value, with no move needed.
    view.Step({InputEvent::Finger(T::FingerDown, 0, view.Screen(-25, 0))});
    EXPECT_NEAR(slider.GetValue(), 0.25f, 0.01f);
    view.Step({InputEvent::Finger(T::FingerMove, 0, view.Screen(25, 5))});
    EXPECT_NEAR(slider.GetValue(), 0.75f, 0.01f);
    EXPECT_NEAR(reported, 0.75f, 0.01f);
    // The finger is now outside the collider, but the drag still belongs to the slider. The raw
    // value would be (90 + 50) / 100 = 1.4.
    view.Step({InputEvent::Finger(T::FingerMove, 0, view.Screen(90, 5))});
    EXPECT_EQ(slider.GetValue(), 1) << "clamped";
    view.Step({InputEvent::Finger(T::FingerUp, 0, view.Screen(90, 5))});

    slider.SetValue(0.5f);
    view.Step();
    // At 0.5 the fill covers x -50 to 0 and the thumb stands at its right end. So x -25 shows the
    // red fill and x 25 the white background.
    EXPECT_EQ(fore.GetWidth(), 50);
    EXPECT_NEAR(thumb.GetTransform().GetPosition().x, 0, 0.01f);
    EXPECT_TRUE(Near(view.At(-25, 0), 255, 0, 0));
    EXPECT_TRUE(Near(view.At(25, 0), 255, 255, 255));
}

TEST_F(Widgets, ScrollViewDragsWithMomentumAndSpringsBack) {
    SceneObject& viewObject = Object("scroll");
    auto& panel = viewObject.AddComponent<UIPanel>();
    panel.SetDepth(1);
    panel.SetClipping(UIClipping::HardClip);
    // The region is given as centre and size, so it shows x and y from -50 to 50.
    panel.SetBaseClipRegion({0, 0}, {100, 100});
    auto& scroll = viewObject.AddComponent<UIScrollView>();
    scroll.SetMovement(UIScrollView::Movement::Vertical);
    SceneObject& content = Object("content", {}, &viewObject);
    for (int i = 0; i < 6; ++i) {
        // Rows of 40 from the top of the view down: y 32, -8, -48, ...
        SceneObject& row = Object("row", {0, 32.0f - 40.0f * static_cast<float>(i)}, &content);
        White(row, {80, 36});
        row.AddComponent<BoxCollider>().ResizeToWidget();
        // The scroll view has no collider of its own. The finger lands on a row, and this
        // component hands the drag on to the scroll view.
        row.AddComponent<UIDragScrollView>();
    }
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 30), 255, 255, 255));
    // The third row is centred at -48 and spans -66 to -30, so this point would be white without
    // the clip.
    EXPECT_TRUE(Near(view.At(0, -60), 0, 0, 0)) << "rows beyond the view are clipped";

    view.Step({InputEvent::Finger(T::FingerDown, 0, view.Screen(0, 0))});
    for (int i = 1; i <= 4; ++i)
        view.Step(
            {InputEvent::Finger(T::FingerMove, 0, view.Screen(0, 10.0f * static_cast<float>(i)))});
    // Four moves of 10 carry the content 40 up with the finger. It is the content object that
    // moves, while the panel and its clip region stay in place.
    EXPECT_NEAR(content.GetTransform().GetLocalPosition().y, 40, 0.01f);
    EXPECT_EQ(content.GetTransform().GetLocalPosition().x, 0) << "vertical only";
    view.Step({InputEvent::Finger(T::FingerUp, 0, view.Screen(0, 40))});
    // Read after the release frame, so the comparison below measures only the gliding of the
    // frames that follow.
    const float released = content.GetTransform().GetLocalPosition().y;
    for (int i = 0; i < 10; ++i)
        view.Step();
    const float glided = content.GetTransform().GetLocalPosition().y;
    EXPECT_GT(glided, released + 5) << "momentum carries it on";
    for (int i = 0; i < 120; ++i)
        view.Step();
    // Content is 6 rows (y -186..50 before scrolling); the view is -50..50, so it stops with
    // the last row's bottom at the view's bottom: a travel of 136.
    EXPECT_NEAR(content.GetTransform().GetLocalPosition().y, 136, 1);
    EXPECT_NEAR(scroll.GetVelocity().y, 0, 0.01f);

    // Dragged past the top it springs back.
    view.Step({InputEvent::Finger(T::FingerDown, 0, view.Screen(0, 0))});
    // The first move starts at the limit and counts in full, from 136 to 166. The second starts
    // past the limit and counts half, 15 of its 30, which ends at 181.
    view.Step({InputEvent::Finger(T::FingerMove, 0, view.Screen(0, 30))});
    view.Step({InputEvent::Finger(T::FingerMove, 0, view.Screen(0, 60))});
    EXPECT_NEAR(content.GetTransform().GetLocalPosition().y, 136 + 30 + 15, 1)
        << "half speed past the edge";
    view.Step({InputEvent::Finger(T::FingerUp, 0, view.Screen(0, 60))});
    // The content was at 181 under the finger. The release frame must already bring it lower,
    // where leftover speed would have carried it further up.
    EXPECT_LT(content.GetTransform().GetLocalPosition().y, 181) << "no momentum past the edge";
    for (int i = 0; i < 120; ++i)
        view.Step();
    EXPECT_NEAR(content.GetTransform().GetLocalPosition().y, 136, 1);
}

TEST_F(Widgets, StretchAndAnchorFollowTheScreen) {
    SceneObject& bar = Object("bar");
    UISprite& s = White(bar, {10, 10});
    // With the pivot at the top left, the object's position is the corner of the bar, so the
    // position checks below can compare it directly with the corner of the screen.
    s.SetPivot(UIPivot::TopLeft);
    auto& stretch = bar.AddComponent<UIStretch>();
    stretch.SetStyle(UIStretch::Style::Horizontal);
    stretch.SetRelativeSize({0.5f, 1});
    auto& anchor = bar.AddComponent<UIAnchor>();
    anchor.SetSide(UIAnchor::Side::TopLeft);
    anchor.SetRelativeOffset({0.1f, 0});
    for (auto [w, h] : {std::pair{200, 200}, {400, 100}}) {
        // Steps the scene itself with a size event, so the layout has to follow a new screen size
        // within one frame.
        view.scene.Step(1.0 / 60, std::vector<InputEvent>{InputEvent::Size(w, h)});
        EXPECT_EQ(s.GetWidth(), w / 2);
        const Vector3 p = bar.GetTransform().GetPosition();
        // For 400 by 100 the left edge is -200 and the offset is a tenth of the width, 40, so x is
        // -160. The top edge is y 50.
        EXPECT_NEAR(p.x, -w / 2.0f + 0.1f * static_cast<float>(w), 0.01f);
        EXPECT_NEAR(p.y, h / 2.0f, 0.01f);
    }
    // Relative to a container widget, through a scaled parent.
    SceneObject& box = Object("box", {30, 0});
    UISprite& container = White(box, {100, 60});
    SceneObject& scaled = Object("scaled", {}, &box);
    scaled.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& inner = Object("inner", {}, &scaled);
    UISprite& fill = White(inner, {1, 1});
    // No style is set here, and the checks below expect both width and height to follow the
    // container, so that is the default.
    auto& s2 = inner.AddComponent<UIStretch>();
    s2.SetContainer(&container);
    s2.SetRelativeSize({0.5f, 0.5f});
    view.scene.Step(1.0 / 60);
    EXPECT_EQ(fill.GetWidth(), 25) << "half of 100 world pixels under a scale of 2";
    // Half of 60 is 30 world pixels, and the parent's scale of 2 turns that into 15 local ones.
    EXPECT_EQ(fill.GetHeight(), 15);
}

TEST_F(Widgets, InputShowsPlaceholderAndTakesText) {
    auto font = Font::OpenDefault(view.log);
    // The label gets no font of its own, so the root's default is the one it has to draw with. It
    // is set before the first step.
    root->GetComponent<UIRoot>()->SetDefaultFont(font);
    SceneObject& field = Object("field");
    White(field, {160, 40});
    field.AddComponent<BoxCollider>().ResizeToWidget();
    auto& label = Object("label", {}, &field).AddComponent<UILabel>();
    label.SetDepth(1);
    label.SetColor({0, 0, 0, 1});
    auto& input = field.AddComponent<UIInput>();
    input.SetLabel(&label);
    input.SetPlaceholder("Name");
    input.SetCharacterLimit(4);
    std::string submitted;
    Subscription s = input.Submitted.Subscribe([&](const std::string& v) { submitted = v; });
    view.Step();
    // While the value is empty the label carries the placeholder, although GetValue still returns
    // an empty string.
    EXPECT_EQ(label.GetText(), "Name");
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.5f) << "the placeholder is dimmed";

    input.Insert("x"); // not selected: ignored
    EXPECT_EQ(input.GetValue(), "");
    Tap(0, 0);
    EXPECT_TRUE(input.IsSelected());
    input.Insert("Zoé!!");
    // In UTF-8 the é takes two bytes, so a limit of four bytes would have stopped at "Zoé".
    // Counted in characters, "Zo", "é" and one "!" fit and the second "!" is dropped.
    EXPECT_EQ(input.GetValue(), "Zoé!") << "four characters, not bytes";
    view.Step({InputEvent::Key(KeyCode::Backspace)});
    EXPECT_EQ(input.GetValue(), "Zoé");
    // Removes the é as one character. Taking away a single byte would leave a broken sequence in
    // the value.
    view.Step({InputEvent::Key(KeyCode::Backspace)});
    EXPECT_EQ(input.GetValue(), "Zo");
    // The bar at the end is the caret, which belongs to the label's text only and never to the
    // value. Return submits the value and takes the caret away again.
    EXPECT_EQ(label.GetText(), "Zo|");
    view.Step({InputEvent::Key(KeyCode::Return)});
    EXPECT_EQ(submitted, "Zo");
    EXPECT_EQ(label.GetText(), "Zo");
    // Full alpha again, since the label now shows a real value instead of the dimmed placeholder.
    EXPECT_FLOAT_EQ(label.GetColor().a, 1);
}

TEST_F(Widgets, AtlasFollowsTheScaleItIsDrawnAt) {
    SceneObject& page = Object("page");
    SceneObject& o = Object("sprite", {}, &page);
    UISprite& s = White(o, {40, 40});
    view.Step();
    // Stops the test here if no sprite was packed, as the next line goes through the pointer.
    ASSERT_TRUE(s.GetSprite());
    EXPECT_EQ(s.GetSprite()->GetRect().width, 40);
    // The page is scaled up (a bigger window): once the scale holds, the atlas re-rasterises.
    page.GetTransform().SetLocalScale({2, 2, 1});
    // The new scale has to hold this many frames before the atlas packs again, which spares it a
    // packing for each step of a scale in motion.
    for (int i = 0; i < Atlas::SettleFrames; ++i)
        view.Step();
    EXPECT_EQ(atlas->GetScale(), 2);
    // The rect counts pixels of the packed picture, 40 * 2 = 80, while the widget keeps its local
    // size of 40.
    EXPECT_EQ(s.GetSprite()->GetRect().width, 80);
    // A sprite 40 wide would end at x 20, so white at 35 shows that the page's scale reaches the
    // screen.
    EXPECT_TRUE(Near(view.At(35, 0), 255, 255, 255)) << "drawn 80 wide";
    EXPECT_EQ(atlas->RasterisationCount(), 2);
    page.GetTransform().SetLocalScale({1, 1, 1});
    for (int i = 0; i < Atlas::SettleFrames; ++i)
        view.Step();
    EXPECT_EQ(atlas->GetScale(), 1);
    EXPECT_EQ(atlas->RasterisationCount(), 2) << "the scale-1 packing was kept";
}

TEST_F(Widgets, SvgTextureFollowsTheScaleItIsDrawnAt) {
    files->Add("bg.svg", SolidSvg(50, 30, "#00ff00"));
    auto cache = std::make_shared<TextureCache>(files, view.log);
    SceneObject& page = Object("page");
    auto& t = Object("background", {}, &page).AddComponent<UITexture>();
    t.SetSvg(cache, "bg.svg");
    t.SetDimensions(50, 30);
    view.Step();
    ASSERT_TRUE(t.GetMainTexture());
    EXPECT_EQ(t.GetMainTexture()->Width(), 50);
    EXPECT_TRUE(Near(view.At(20, 0), 0, 255, 0));
    page.GetTransform().SetLocalScale({3, 3, 1});
    view.Step();
    // Until the scale has held, the old 50-pixel picture stays in use, stretched over the larger
    // area.
    EXPECT_EQ(t.GetMainTexture()->Width(), 50) << "not before the scale holds";
    for (int i = 0; i < Atlas::SettleFrames; ++i)
        view.Step();
    EXPECT_EQ(t.GetMainTexture()->Width(), 150);
    // At scale 3 the widget spans -75 to 75. Its unscaled right edge was at 25.
    EXPECT_TRUE(Near(view.At(70, 0), 0, 255, 0)) << "drawn 150 wide";
    page.GetTransform().SetLocalScale({1, 1, 1});
    for (int i = 0; i <= Atlas::SettleFrames; ++i)
        view.Step();
    EXPECT_EQ(t.GetMainTexture()->Width(), 50);
    EXPECT_EQ(cache->RasterisationCount(), 2) << "scale 1 was kept for a while";
    // The large picture goes once it has not been wanted for a while.
    for (int i = 0; i <= Atlas::UnusedPackingFrames; ++i)
        view.Step();
    EXPECT_EQ(cache->LiveCount(), 1);
    // Four bytes a pixel, so only the 50 by 30 picture is left, 6000 bytes in all.
    EXPECT_EQ(cache->LiveBytes(), 50u * 30u * 4u);
    EXPECT_TRUE(Near(view.At(20, 0), 0, 255, 0));
    // Dropping the large picture must not cause the small one to be made again.
    EXPECT_EQ(cache->RasterisationCount(), 2);
}

// Four bands from the top, red, green, blue, white, each 100 high, under a view box that
// does not start at the origin.
std::string BandsSvg() {
    // The four bands fill the view box exactly, from y 20 to 420. If its origin were ignored, the
    // bands would land 20 rows too low.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="400" viewBox="10 20 100 400">)"
           R"(<rect x="10" y="20" width="100" height="100" fill="#ff0000"/>)"
           R"(<rect x="10" y="120" width="100" height="100" fill="#00ff00"/>)"
           R"(<rect x="10" y="220" width="100" height="100" fill="#0000ff"/>)"
           R"(<rect x="10" y="320" width="100" height="100" fill="#ffffff"/></svg>)";
}

TEST_F(Widgets, SvgPictureTallerThanTheViewIsMadeOnlyAsTallAsTheView) {
    files->Add("bands.svg", BandsSvg());
    auto cache = std::make_shared<TextureCache>(files, view.log);
    auto& t = Object("background").AddComponent<UITexture>();
    t.SetSvg(cache, "bands.svg");
    t.SetDimensions(100, 400); // centred: the 200-high view shows its rows 100 to 300
    view.Step();
    ASSERT_TRUE(t.GetMainTexture());
    // Parts are counted in 64ths of the picture. The view shows rows 100 to 300 of 400, and 100 /
    // 400 * 64 = 16 while 300 / 400 * 64 = 48.
    EXPECT_EQ(t.GetMadePart().top, 16);
    EXPECT_EQ(t.GetMadePart().bottom, 48);
    EXPECT_EQ(t.GetMainTexture()->Height(), 200);
    EXPECT_EQ(cache->LiveBytes(), 100u * 200u * 4u);
    // The top of the widget is at y 200, so y 90 is row 110, in the green band, and y -10 is row
    // 210, in the blue one. Pixels drawn from the wrong part would shift these colours.
    EXPECT_TRUE(Near(view.At(0, 90), 0, 255, 0)) << "the top of the view: green";
    EXPECT_TRUE(Near(view.At(0, 10), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(0, -10), 0, 0, 255)) << "below the middle: blue";
    EXPECT_TRUE(Near(view.At(0, -90), 0, 0, 255));

    // Moved up by half a band: the part follows, and the bands stay where the picture has them.
    t.GetTransform().SetLocalPosition({0, 50, 0});
    for (int i = 0; i <= Atlas::SettleFrames; ++i)
        view.Step();
    // The top is now at y 250, so the view shows rows 150 to 350: 150 / 400 * 64 = 24 and 350 /
    // 400 * 64 = 56. At y -90 that reaches row 340, in the white band.
    EXPECT_EQ(t.GetMadePart().top, 24);
    EXPECT_EQ(t.GetMadePart().bottom, 56);
    EXPECT_TRUE(Near(view.At(0, 90), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(0, -40), 0, 0, 255));
    EXPECT_TRUE(Near(view.At(0, -90), 255, 255, 255));

    // Within the view it is made whole.
    t.SetDimensions(50, 200);
    for (int i = 0; i <= Atlas::SettleFrames; ++i)
        view.Step();
    // The widget still sits at y 50 and spans -50 to 150, so it sticks out of the top of the view.
    // Being no taller than the view is enough for it to be made whole.
    EXPECT_TRUE(t.GetMadePart().IsWhole());
}

TEST_F(Widgets, SvgPictureGivenAPartMakesAndDrawsThatPartAlone) {
    files->Add("bands.svg", BandsSvg());
    auto cache = std::make_shared<TextureCache>(files, view.log);
    auto& t = Object("band").AddComponent<UITexture>();
    t.SetSvg(cache, "bands.svg");
    // The order is left, top, right, bottom in 64ths: columns 50 to 100 and rows 100 to 200 of the
    // 100 by 400 picture.
    t.SetPart({32, 16, 64, 32}); // the right half of the green band, over the widget
    t.SetDimensions(100, 100);
    view.Step();
    ASSERT_TRUE(t.GetMainTexture());
    // The texture has the size of the part in the picture, 50 by 100, and is stretched to the
    // widget's width of 100 when drawn.
    EXPECT_EQ(t.GetMainTexture()->Width(), 50);
    EXPECT_EQ(t.GetMainTexture()->Height(), 100);
    EXPECT_TRUE(Near(view.At(-45, 45), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(45, -45), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(0, 60), 0, 0, 0)) << "nothing drawn past it";

    // Taller than the view, the part is cut to it too: rows 8 to 24 of the picture's 64.
    t.SetPart({0, 0, 64, 32}); // red over green, 400 high
    t.SetDimensions(100, 400);
    for (int i = 0; i <= Atlas::SettleFrames; ++i)
        view.Step();
    // The view shows the middle half of the widget, and so the middle half of the part's 32 rows,
    // 8 to 24. Red meets green at row 16, which lies at y 0.
    EXPECT_EQ(t.GetMadePart().top, 8);
    EXPECT_EQ(t.GetMadePart().bottom, 24);
    EXPECT_TRUE(Near(view.At(0, 50), 255, 0, 0));
    EXPECT_TRUE(Near(view.At(0, -50), 0, 255, 0));
}

TEST_F(Widgets, WhatReachesPastAClippedPanelIsNeitherMadeNorDrawn) {
    // A page sliding out: its own view is half on the screen; the tile beside it is on the
    // screen but past the page's view.
    files->Add("red.svg", SolidSvg(100, 100, "#ff0000"));
    files->Add("green.svg", SolidSvg(100, 100, "#00ff00"));
    auto cache = std::make_shared<TextureCache>(files, view.log);
    SceneObject& page = Object("page", {-100, 0});
    auto& panel = page.AddComponent<UIPanel>();
    panel.SetClipping(UIClipping::HardClip);
    // Around the page's centre at x -100 this region covers x -200 to 0, so only its right half is
    // on the screen.
    panel.SetBaseClipRegion({0, 0}, {200, 200});
    auto& inside = Object("inside", {50, 0}, &page).AddComponent<UITexture>();
    inside.SetSvg(cache, "red.svg");
    inside.SetDimensions(100, 100);
    auto& past = Object("past", {150, 0}, &page).AddComponent<UITexture>();
    past.SetSvg(cache, "green.svg");
    past.SetDimensions(100, 100);
    view.Step();
    EXPECT_TRUE(inside.GetMainTexture());
    // The tile covers x 0 to 100 of the screen, but the clip region ends at 0. Being off the
    // screen is judged by what the panel lets through, not by the screen alone.
    EXPECT_TRUE(past.IsOffScreen());
    EXPECT_FALSE(past.GetMainTexture()) << "past the page's view: not made";
    EXPECT_TRUE(Near(view.At(-50, 0), 255, 0, 0));
    EXPECT_TRUE(Near(view.At(50, 0), 0, 0, 0));
}

TEST_F(Widgets, SvgPicturesOffTheScreenAreNotDrawnAndFarOnesAreLetGo) {
    // Three 200-wide tiles of a strip on a 200-wide screen: in view, beside it, far away.
    files->Add("red.svg", SolidSvg(200, 100, "#ff0000"));
    files->Add("green.svg", SolidSvg(200, 100, "#00ff00"));
    files->Add("blue.svg", SolidSvg(200, 100, "#0000ff"));
    auto cache = std::make_shared<TextureCache>(files, view.log);
    cache->SetWorkers(std::make_shared<WorkerPool>(1));
    SceneObject& strip = Object("strip");
    std::vector<UITexture*> tiles;
    const char* names[] = {"red.svg", "green.svg", "blue.svg"};
    // The tiles span -100 to 100, 150 to 350 and 550 to 750. The second starts 50 past the
    // screen's edge at 100, within half a screen, and the third 450 past it.
    const float xs[] = {0, 250, 650};
    for (int i = 0; i < 3; ++i) {
        auto& t = Object(names[i], {xs[i], 0}, &strip).AddComponent<UITexture>();
        t.SetSvg(cache, names[i]);
        t.SetDimensions(200, 100);
        tiles.push_back(&t);
    }
    view.Step();
    EXPECT_FALSE(tiles[0]->IsOffScreen());
    EXPECT_TRUE(tiles[1]->IsOffScreen());
    EXPECT_TRUE(tiles[2]->IsOffScreen());
    EXPECT_TRUE(tiles[0]->GetMainTexture());
    EXPECT_FALSE(tiles[2]->GetMainTexture()) << "far away: nothing made";
    EXPECT_TRUE(Near(view.At(0, 0), 255, 0, 0));

    // Scrolled by one tile: the one beside comes in whole, the far one is now beside.
    strip.GetTransform().SetLocalPosition({-250, 0, 0});
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 255, 0));
    // Close to the left edge of the view, and after a single step, so a tile still being filled in
    // would show here.
    EXPECT_TRUE(Near(view.At(-95, 0), 0, 255, 0)) << "drawn whole from its first frame";
    EXPECT_TRUE(tiles[0]->IsOffScreen());

    // Scrolled to the last: the two before are more than half a screen away and let go.
    strip.GetTransform().SetLocalPosition({-650, 0, 0});
    // The first two tiles now end at x -550 and -300, which is 450 and 200 past the left edge at
    // -100. Both are beyond the half screen of 100 within which a tile may keep its picture.
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 0, 255));
    EXPECT_FALSE(tiles[0]->GetMainTexture());
    EXPECT_FALSE(tiles[1]->GetMainTexture());
    EXPECT_EQ(cache->LiveCount(), 1) << "only the tile in view holds pixels";
}

TEST_F(Widgets, LargeSvgTextureDoesNotKeepItsEarlierScale) {
    // Lower than the screen, so it is made whole: 2.3 MB of pixels at scale 1.
    files->Add("big.svg", SolidSvg(3000, 190, "#00ff00"));
    auto cache = std::make_shared<TextureCache>(files, view.log);
    SceneObject& page = Object("page");
    auto& t = Object("background", {}, &page).AddComponent<UITexture>();
    t.SetSvg(cache, "big.svg");
    t.SetDimensions(3000, 190);
    view.Step();
    page.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    for (int i = 0; i <= Atlas::SettleFrames; ++i)
        view.Step();
    // Half of 3000, made once the scale had held. The small pictures of the earlier test keep
    // their former scale for a while, but one this large gives it up as soon as its replacement is
    // there.
    ASSERT_EQ(t.GetMainTexture()->Width(), 1500);
    EXPECT_EQ(cache->LiveCount(), 1) << "the full-size picture went at once";
    EXPECT_TRUE(Near(view.At(20, 0), 0, 255, 0));
}

TEST_F(Widgets, SvgTextureOfAHiddenPageIsLetGoAndComesBackWhenShown) {
    files->Add("bg.svg", SolidSvg(50, 30, "#00ff00"));
    auto cache = std::make_shared<TextureCache>(files, view.log);
    SceneObject& page = Object("page");
    auto& t = Object("background", {}, &page).AddComponent<UITexture>();
    t.SetSvg(cache, "bg.svg");
    t.SetDimensions(50, 30);
    view.Step();
    ASSERT_TRUE(Near(view.At(20, 0), 0, 255, 0));
    // Kept as a starting point, so that the checks below count only what hiding and showing the
    // page adds.
    const int drawnOnce = cache->RasterisationCount();

    // Only the parent is switched off. The texture below it has to notice that it is no longer
    // shown and release its pixels.
    page.SetActive(false);
    view.Step();
    EXPECT_FALSE(t.GetMainTexture());
    EXPECT_EQ(cache->LiveCount(), 0) << "a hidden page holds no pixels";
    EXPECT_FALSE(Near(view.At(20, 0), 0, 255, 0));

    page.SetActive(true);
    view.Step();
    EXPECT_TRUE(Near(view.At(20, 0), 0, 255, 0)) << "drawn again on the first frame it is shown";
    // One more, as the pixels were released and have to be made anew. This happens in the first
    // step, without waiting for the scale to settle.
    EXPECT_EQ(cache->RasterisationCount(), drawnOnce + 1);
    for (int i = 0; i < 5; ++i)
        view.Step();
    EXPECT_EQ(cache->RasterisationCount(), drawnOnce + 1) << "nothing more while it is shown";
}

TEST_F(Widgets, APageAboutToShowHasItsTexturesUploadedAFewAFrameAndAHiddenOneNone) {
    // Builds a page of stacked pictures and returns its panel together with the textures. The
    // caller holds shared ownership of them, so it can ask each one whether it has been uploaded.
    const auto Page = [&](const char* name, int pictures) {
        SceneObject& page = Object(name);
        auto& panel = page.AddComponent<UIPanel>();
        // The page is invisible through its alpha while its object stays active. That is what sets
        // it apart from a page that is switched off.
        panel.SetAlpha(0);
        std::vector<std::shared_ptr<Texture>> textures;
        for (int i = 0; i < pictures; ++i) {
            // Each a little under 5 MB, as a full-screen picture is.
            textures.push_back(Texture::Create(1100, 1100, std::string(name) + std::to_string(i)));
            // A null rectangle fills the whole surface.
            SDL_FillRect(textures.back()->GetSurface(), nullptr, 0xff0000ffu); // opaque blue
            auto& t = Object("picture", {}, &page).AddComponent<UITexture>();
            t.SetMainTexture(textures.back());
            t.SetDimensions(50, 50);
        }
        return std::pair<UIPanel*, std::vector<std::shared_ptr<Texture>>>{&panel, textures};
    };
    const auto uploaded = [](const std::vector<std::shared_ptr<Texture>>& textures) {
        return std::count_if(textures.begin(), textures.end(), [](const auto& t) { return t->IsUploaded(); });
    };
    SceneObject& shown = Object("shown page", {60, 60});
    // Covers 50 to 70 on both axes, clear of the middle where the pages are checked. It makes each
    // frame draw something, and that is what holds the uploads to a few a frame.
    White(shown, {20, 20});
    const auto [coming, comingTextures] = Page("coming", 3);
    const auto [hidden, hiddenTextures] = Page("hidden", 1);
    coming->SetMadeAhead(true);

    view.Step();
    const auto first = uploaded(comingTextures);
    EXPECT_GE(first, 1) << "uploaded while unseen";
    EXPECT_LT(first, 3) << "not all on a frame that draws the page shown";
    EXPECT_TRUE(coming->HasUploadsPending());
    // At most two of the three are still waiting, so three more frames are enough even at one a
    // frame.
    for (int i = 0; i < 3; ++i)
        view.Step();
    EXPECT_EQ(uploaded(comingTextures), 3);
    EXPECT_FALSE(coming->HasUploadsPending());
    EXPECT_EQ(uploaded(hiddenTextures), 0) << "a hidden page that is not about to show costs nothing";
    EXPECT_FALSE(Near(view.At(0, 0), 0, 0, 255)) << "and neither is drawn";

    coming->SetMadeAhead(false);
    coming->SetAlpha(1);
    // One step is enough to show the page, because its textures were uploaded while its alpha was
    // 0.
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 0, 255)) << "shown";

    // A frame that draws nothing (the first page waiting for its art) uploads all at once.
    shown.SetActive(false);
    // With both visible pages off and the hidden one still at alpha 0, nothing is left to draw, so
    // the limit on uploads has no frame to protect.
    coming->GetSceneObject().SetActive(false);
    const auto [waiting, waitingTextures] = Page("first", 3);
    waiting->SetMadeAhead(true);
    view.Step();
    EXPECT_EQ(uploaded(waitingTextures), 3);
    EXPECT_FALSE(waiting->HasUploadsPending());
}

TEST_F(Widgets, ProgressBarClampsAndFillsFromTheLeft) {
    SceneObject& o = Object("bar");
    White(o, {100, 20});
    SceneObject& fill = Object("fill", {-50, 0}, &o);
    UISprite& fore = White(fill, {100, 20}, 1);
    fore.SetPivot(UIPivot::Left);
    auto& bar = o.AddComponent<UIProgressBar>();
    bar.SetForeground(&fore);
    // The order of the cases matters: after -1 the fill has width 0, and 7 must still bring it
    // back to 100. The full width therefore cannot be taken from the current one.
    for (auto [in, out, width] :
         {std::tuple{0.3f, 0.3f, 30}, {-1.0f, 0.0f, 0}, {7.0f, 1.0f, 100}}) {
        // No step follows, so the clamped value and the fill's width have to be up to date as soon
        // as SetValue returns.
        bar.SetValue(in);
        EXPECT_EQ(bar.GetValue(), out);
        EXPECT_EQ(fore.GetWidth(), width);
    }
}

} // namespace
} // namespace engine::test
