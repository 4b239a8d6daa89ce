/*
 * Renders one text label offscreen and judges it by the pixels that come out lit. The fixture
 * builds a root with a default font, a panel and a 300 x 40 label; a test changes the label, calls
 * view.Step() to draw a frame, then measures the text with FindInk. Positions get a few pixels of
 * slack because the font depends on the machine.
 */
#include "../render/Offscreen.h"
#include "engine/render/Font.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Bounds of the lit pixels in SDL coordinates.
struct Ink {
    // Starts inside out, so the first lit pixel sets all four bounds through min and max. With
    // nothing lit, right stays -1 and Any() is false.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    bool Any() const { return right >= 0; }
};

// Reads the red channel alone, which serves white and red text; text without red would count as no
// ink. Bounds are inclusive, so right - left is one less than the columns spanned.
Ink FindInk(const Offscreen& view, int threshold = 100) {
    Ink ink;
    for (int y = 0; y < view.Surface()->h; ++y)
        for (int x = 0; x < view.Surface()->w; ++x)
            if (view.Pixel(x, y).r > threshold) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

struct LabelLayout : ::testing::Test {
    // font may be null, so tests that need glyphs assert it first. The label is given no font of
    // its own and relies on the root's default.
    LabelLayout() : view(400, 300) {
        font = Font::OpenDefault(view.log);
        SceneObject& root = view.scene.CreateObject("root");
        root.AddComponent<UIRoot>().SetDefaultFont(font);
        root.AddComponent<UIPanel>();
        SceneObject& o = view.scene.CreateObject("label", &root.GetTransform());
        label = &o.AddComponent<UILabel>();
        label->SetDimensions(300, 40); // x -150..150, so SDL columns 50..350
        label->SetFontSize(24);
    }
    Offscreen view;
    std::shared_ptr<Font> font;
    UILabel* label = nullptr;
};

TEST_F(LabelLayout, AlignsInsideItsWidth) {
    ASSERT_TRUE(font) << "no font installed";
    label->SetText("Hello");
    struct Case {
        TextAlignment alignment;
        const char* name;
    };
    for (Case c : {Case{TextAlignment::Left, "left"}, Case{TextAlignment::Center, "centre"},
                   Case{TextAlignment::Right, "right"}}) {
        label->SetAlignment(c.alignment);
        view.Step();
        const Ink ink = FindInk(view);
        ASSERT_TRUE(ink.Any()) << c.name;
        const int width = ink.right - ink.left;
        EXPECT_GT(width, 30) << c.name;
        EXPECT_LT(width, 120) << c.name;
        if (c.alignment == TextAlignment::Left) {
            EXPECT_NEAR(ink.left, 50, 4);
        } else if (c.alignment == TextAlignment::Right) {
            EXPECT_NEAR(ink.right, 350, 4);
        } else {
            EXPECT_NEAR((ink.left + ink.right) / 2, 200, 4);
        }
        // One line, vertically centred on the label.
        EXPECT_LT(ink.bottom - ink.top, 30) << c.name;
        // Looser than the column checks: "Hello" has tall letters and no descenders, so its ink
        // need not be centred on the line.
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 150, 8) << c.name;
    }
}

TEST_F(LabelLayout, WrapsInsideItsWidthAndGrowsInHeight) {
    ASSERT_TRUE(font);
    label->SetText("one two three four five six seven eight nine ten eleven twelve");
    label->SetAlignment(TextAlignment::Left);
    view.Step();
    const Ink ink = FindInk(view);
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.right, 350) << "no line is wider than the label";
    EXPECT_GT(ink.bottom - ink.top, 2 * 24) << "several lines";
    // The ink is over 48 high and the label began at 40, so both checks together prove that it
    // grew.
    EXPECT_GE(label->GetHeight(), ink.bottom - ink.top) << "the label grew to hold them";

    // Without wrapping the same text is one line that sets the label's width.
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    view.Step();
    const Ink line = FindInk(view);
    EXPECT_LT(line.bottom - line.top, 30);
    // Read from the label because the line may run past the 400 wide frame, where its ink is cut.
    EXPECT_GT(label->GetWidth(), 300);
}

TEST_F(LabelLayout, ColourTintsTheText) {
    ASSERT_TRUE(font);
    label->SetText("MMMM");
    label->SetFontSize(40);
    label->SetColor({1, 0, 0, 1});
    view.Step();
    const Ink ink = FindInk(view, 200);
    // Without ink the loops below would visit nothing and the test would pass on a blank frame.
    ASSERT_TRUE(ink.Any());
    bool green = false;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x)
            green |= view.Pixel(x, y).g > 20;
    EXPECT_FALSE(green);
}

TEST_F(LabelLayout, MissingFontIsReportedAndDrawsNothing) {
    EXPECT_EQ(Font::Open("/no/such/font.ttf", view.log), nullptr);
    EXPECT_TRUE(view.log.Contains("cannot open the font /no/such/font.ttf"));
    view.scene.GetRoot(0).GetComponent<UIRoot>()->SetDefaultFont(nullptr);
    label->SetText("Hello");
    view.Step();
    view.Step();
    EXPECT_FALSE(FindInk(view).Any());
    EXPECT_TRUE(view.log.Contains("a label has no font"));
}

TEST_F(LabelLayout, AnAnimatedScaleRendersTheTextAFewTimesAndSettlesSharp) {
    ASSERT_TRUE(font) << "no font installed";
    label->SetText("0 / 3");
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    label->SetAlignment(TextAlignment::Center);
    view.Step();
    const Ink still = FindInk(view);
    ASSERT_TRUE(still.Any());
    // Taken after the still frame, so the text at scale 1 is already counted. The later
    // subtraction is unsigned: a smaller count would wrap to a huge number and fail.
    const std::size_t before = font->CachedTextCount();

    // A pop from 0.6 to 1.1 and back to 1 over half a second: the quad is scaled in between.
    for (int frame = 1; frame <= 30; ++frame) {
        const float t = static_cast<float>(frame) / 30;
        // Rises to 1.1 at t = 0.7, then falls to 1: frame 15 gives about 0.957, frame 21 gives
        // 1.1.
        const float s = t < 0.7f ? 0.6f + 0.5f * t / 0.7f : 1.1f - 0.1f * (t - 0.7f) / 0.3f;
        label->GetTransform().SetLocalScale({s, s, 1});
        view.Step();
        EXPECT_TRUE(FindInk(view).Any()) << "frame " << frame;
    }
    EXPECT_LE(font->CachedTextCount() - before, 6u) << "not a texture for every size passed";
    EXPECT_EQ(font->FaceCount(), 1u);

    // Removes any rounding left by the curve. The extra frames let the label settle before its
    // bounds are compared to the exact pixel.
    label->GetTransform().SetLocalScale({1, 1, 1});
    for (int i = 0; i < 5; ++i)
        view.Step();
    const Ink settled = FindInk(view);
    EXPECT_EQ(settled.left, still.left);
    EXPECT_EQ(settled.right, still.right);
    EXPECT_EQ(settled.top, still.top);
    EXPECT_EQ(settled.bottom, still.bottom);
}

} // namespace
} // namespace engine::test
