/*
 * Lays out a page that shows the widgets side by side, each kind in its own card. Gallery::Build
 * makes the UI root, the scaled page and its background, then an overlay with title band and
 * badge, and last the eight sections. Builder holds the scene and the shared atlas and turns short
 * calls into objects with widgets; each section function receives it with the card to fill.
 * Positions are local to the parent, so a section can move without touching its content.
 */
#include "app/gallery/Gallery.h"

#include "app/gallery/GalleryScaler.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRendererSort.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"

#include <algorithm>
#include <array>
#include <memory>

namespace app::gallery {

using namespace engine;

namespace {

// Colour bytes are divided by 255 to give the 0 to 1 range: 0x3a is 58, so red is about 0.23.
constexpr Color Ink{0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1};
constexpr Color White{1, 1, 1, 1};

// Helpers that keep the page description below short.
class Builder {
public:
    Builder(Scene& scene, std::shared_ptr<Atlas> atlas) : _scene(scene), _atlas(std::move(atlas)) {}

    // Makes a child of parent, with the position measured from the parent's own origin.
    SceneObject& Object(const std::string& name, SceneObject& parent, Vector2 at = {}) {
        SceneObject& o = _scene.CreateObject(name, &parent.GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return o;
    }
    // The sprite name also becomes the object's name. Sliced is for art that must stretch without
    // distorting its borders.
    UISprite& Sprite(SceneObject& parent, const std::string& sprite, Vector2 at, Vector2 size,
                     int depth, bool sliced = false) {
        SceneObject& o = Object(sprite, parent, at);
        auto& s = o.AddComponent<UISprite>();
        s.SetAtlas(_atlas);
        s.SetSpriteName(sprite);
        s.SetType(sliced ? UISprite::Type::Sliced : UISprite::Type::Simple);
        // Only the width is tested: with a width of 0 or less the height is ignored too, and the
        // sprite takes its size from MakePixelPerfect.
        if (size.x > 0)
            s.SetDimensions(size.x, size.y);
        else
            s.MakePixelPerfect();
        s.SetDepth(depth);
        return s;
    }
    UILabel& Label(SceneObject& parent, const std::string& text, Vector2 at, int width,
                   int fontSize, int depth, TextAlignment alignment = TextAlignment::Center,
                   Color color = Ink) {
        SceneObject& o = Object("label", parent, at);
        auto& l = o.AddComponent<UILabel>();
        l.SetText(text);
        // The box is one line high, equal to the font size. Text that wraps needs another overflow
        // mode, as the paragraph in Text has.
        l.SetDimensions(static_cast<float>(width), static_cast<float>(fontSize));
        l.SetFontSize(fontSize);
        l.SetAlignment(alignment);
        l.SetColor(color);
        l.SetDepth(depth);
        return l;
    }
    // A section: a cream card with a caption; its content goes under the returned object.
    SceneObject& Section(SceneObject& page, const std::string& title, Vector2 centre) {
        // The card is 480 by 490 around its centre, so content has x from -240 to 240 and y from
        // -245 to 245. The caption at y 200 takes the top strip, which sections should leave free.
        UISprite& card = Sprite(page, "panel", centre, {480, 490}, 0, true);
        Label(card.GetSceneObject(), title, {0, 200}, 440, 40, 1);
        return card.GetSceneObject();
    }
    UIPanel& Panel(SceneObject& parent, const std::string& name, int depth, Vector2 at = {}) {
        auto& p = Object(name, parent, at).AddComponent<UIPanel>();
        p.SetDepth(depth);
        return p;
    }

private:
    Scene& _scene;
    std::shared_ptr<Atlas> _atlas;
};

void Sprites(Builder& b, SceneObject& s) {
    const std::array<const char*, 7> emblems = {"leaf",  "sun",    "star", "drop",
                                                "heart", "circle", "moon"};
    // Four emblems in the first row at x -165, -55, 55 and 165, then three in the second at -110,
    // 0 and 110, so both rows are centred.
    for (std::size_t i = 0; i < emblems.size(); ++i) {
        const float x = i < 4 ? -165.0f + 110.0f * static_cast<float>(i)
                              : -110.0f + 110.0f * static_cast<float>(i - 4);
        const float y = i < 4 ? 125.0f : 20.0f;
        b.Sprite(s, emblems[i], {x, y}, {100, 100}, 2);
    }
    b.Sprite(s, "plimo", {-110, -120}, {140, 140}, 2);
    b.Label(s, "as drawn", {-110, -210}, 200, 26, 3);
    UISprite& mirrored = b.Sprite(s, "plimo", {110, -120}, {140, 140}, 2);
    // A half turn about the vertical axis swaps left and right, so the same art serves for both
    // pictures.
    mirrored.GetTransform().SetLocalEulerAngles({0, 180, 0});
    b.Label(s, "mirrored", {110, -210}, 200, 26, 3);
}

// Shows three working buttons of different shapes made from sliced art, then the same sprite at
// the same size drawn simple and sliced for comparison.
void NineSlice(Builder& b, SceneObject& s) {
    struct Button {
        const char* sprite;
        const char* text;
        Vector2 at;
        Vector2 size;
    };
    const std::array<Button, 3> buttons = {
        Button{"button_blue", "Small", {-120, 115}, {170, 110}},
        Button{"button_green", "Wide button", {-65, -5}, {280, 110}},
        Button{"button_orange", "Tall", {150, 55}, {130, 210}}};
    for (const Button& def : buttons) {
        UISprite& sprite = b.Sprite(s, def.sprite, def.at, def.size, 2, true);
        SceneObject& o = sprite.GetSceneObject();
        // The collider takes its size from the widget, so this must follow the sprite's
        // SetDimensions, which b.Sprite has already done.
        o.AddComponent<BoxCollider>().ResizeToWidget();
        o.AddComponent<UIButton>();
        // The text box is 40 narrower than the button: a 170 wide button leaves 130, or 20 free on
        // each side.
        b.Label(o, def.text, {0, 6}, static_cast<int>(def.size.x) - 40, 34, 3,
                TextAlignment::Center, White);
    }
    UISprite& simple = b.Sprite(s, "button_blue", {-110, -130}, {170, 80}, 2);
    b.Label(simple.GetSceneObject(), "stretched", {0, -62}, 200, 26, 3);
    UISprite& sliced = b.Sprite(s, "button_blue", {110, -130}, {170, 80}, 2, true);
    b.Label(sliced.GetSceneObject(), "sliced", {0, -62}, 200, 26, 3);
}

// Two independent checkboxes, the first one on, above three radio buttons that share a group.
void Toggles(Builder& b, SceneObject& s) {
    for (int i = 0; i < 2; ++i) {
        const float y = 125.0f - 88.0f * static_cast<float>(i);
        UISprite& box = b.Sprite(s, "checkbox", {-170, y}, {80, 80}, 2);
        SceneObject& o = box.GetSceneObject();
        o.AddComponent<BoxCollider>().ResizeToWidget();
        auto& t = o.AddComponent<UIToggle>();
        // The mark is a child of the box and is handed over before SetValue, so the toggle already
        // has its widget when the starting value arrives.
        t.SetActiveWidget(&b.Sprite(o, "check", {}, {80, 80}, 3));
        t.SetValue(i == 0);
        b.Label(s, i == 0 ? "Sound on" : "Music on", {40, y}, 300, 36, 2, TextAlignment::Left);
    }
    const std::array<const char*, 3> names = {"Easy", "Medium", "Hard"};
    for (int i = 0; i < 3; ++i) {
        const float y = -45.0f - 76.0f * static_cast<float>(i);
        UISprite& radio = b.Sprite(s, "radio", {-170, y}, {66, 66}, 2);
        SceneObject& o = radio.GetSceneObject();
        o.AddComponent<BoxCollider>().ResizeToWidget();
        auto& t = o.AddComponent<UIToggle>();
        // The shared group number ties the three together as one choice; the checkboxes above set
        // none. Just Medium, at index 1, starts on, since a group should hold one chosen entry.
        t.SetGroup(7);
        t.SetActiveWidget(&b.Sprite(o, "radio_dot", {}, {66, 66}, 3));
        t.SetValue(i == 1);
        b.Label(s, names[static_cast<std::size_t>(i)], {40, y}, 300, 34, 2, TextAlignment::Left);
    }
}

// Builds a track with a fill on it, as a draggable slider or a plain progress bar. UISlider is
// also a UIProgressBar, so both branches end in the same pointer and share the setup after them.
UIProgressBar& Bar(Builder& b, SceneObject& s, Vector2 at, const char* fill, float value,
                   bool slider) {
    UISprite& track = b.Sprite(s, "track", at, {400, 48}, 2, true);
    SceneObject& o = track.GetSceneObject();
    // The track is 400 wide around its centre, so its left end is at x -200. With a left pivot the
    // fill starts at that end and, at full width, reaches 200.
    UISprite& fore = b.Sprite(o, fill, {-200, 0}, {400, 48}, 3, true);
    fore.SetPivot(UIPivot::Left);
    UIProgressBar* bar = nullptr;
    if (slider) {
        // Only the slider gets a collider and a thumb; a progress bar takes no input.
        o.AddComponent<BoxCollider>().ResizeToWidget();
        auto& sl = o.AddComponent<UISlider>();
        UISprite& thumb = b.Sprite(o, "thumb", {}, {76, 76}, 4);
        sl.SetThumb(&thumb.GetTransform());
        bar = &sl;
    } else {
        bar = &o.AddComponent<UIProgressBar>();
    }
    bar->SetForeground(&fore);
    bar->SetValue(value);
    // Called last, when the foreground, thumb and value are all set, so the bar is ready before
    // its first frame.
    bar->UpdateVisuals();
    return *bar;
}

void Sliders(Builder& b, SceneObject& s) {
    // The captions are 400 wide like the tracks and centred on the same x, so left-aligned text
    // begins at the track's left end.
    b.Label(s, "Slider", {0, 140}, 400, 32, 2, TextAlignment::Left);
    Bar(b, s, {0, 80}, "fill_green", 0.35f, true);
    b.Label(s, "Progress 60%", {0, -10}, 400, 32, 2, TextAlignment::Left);
    Bar(b, s, {0, -70}, "fill_yellow", 0.6f, false);
    b.Label(s, "Progress 90%", {0, -140}, 400, 32, 2, TextAlignment::Left);
    Bar(b, s, {0, -200}, "fill_green", 0.9f, false);
}

// Shows the three alignments inside a frame, a wrapping paragraph and two input fields.
void Text(Builder& b, SceneObject& s) {
    b.Sprite(s, "frame", {0, 102}, {440, 132}, 1, true);
    // The three labels share the same x and width, so alignment alone decides where the text
    // lands.
    b.Label(s, "Left", {0, 138}, 400, 32, 2, TextAlignment::Left);
    b.Label(s, "Centre", {0, 102}, 400, 32, 2, TextAlignment::Center);
    b.Label(s, "Right", {0, 66}, 400, 32, 2, TextAlignment::Right);
    UILabel& para = b.Label(s, "A longer line of text wraps inside the width of its label.",
                            {0, -5}, 420, 28, 2, TextAlignment::Center);
    // The label starts one line high, 28, so it must be allowed to grow downwards with the wrapped
    // lines.
    para.SetOverflow(UILabel::Overflow::ResizeHeight);
    for (int i = 0; i < 2; ++i) {
        UISprite& field =
            b.Sprite(s, "field", {0, -100.0f - 80.0f * static_cast<float>(i)}, {420, 66}, 2, true);
        SceneObject& o = field.GetSceneObject();
        o.AddComponent<BoxCollider>().ResizeToWidget();
        // The label starts empty because the input supplies its text. Its width of 370 leaves 25
        // free at each end of the 420 wide field.
        UILabel& text = b.Label(o, "", {0, 0}, 370, 32, 3, TextAlignment::Left);
        auto& input = o.AddComponent<UIInput>();
        input.SetLabel(&text);
        input.SetPlaceholder("Your name");
        // The first field stays empty to show the placeholder, the second shows an entered value.
        if (i == 1) input.SetValue("Plimo");
    }
}

// A clipped panel holds the scroll view, and a content object inside it carries the rows.
void ScrollList(Builder& b, SceneObject& s) {
    UIPanel& panel = b.Panel(s, "list", 1, {0, -30});
    panel.SetClipping(UIClipping::HardClip);
    panel.SetBaseClipRegion({0, 0}, {420, 360});
    SceneObject& clip = panel.GetSceneObject();
    // Matches the clip region, so a drag that starts in a gap between rows still hits the view.
    clip.AddComponent<BoxCollider>().SetSize({420, 360, 0});
    auto& scroll = clip.AddComponent<UIScrollView>();
    scroll.SetMovement(UIScrollView::Movement::Vertical);
    SceneObject& content = b.Object("content", clip);
    const std::array<const char*, 7> emblems = {"leaf",  "sun",    "star", "drop",
                                                "heart", "circle", "moon"};
    const std::array<const char*, 7> words = {"Green leaf", "Yellow sun", "Purple star",
                                              "Blue drop",  "Red heart",  "Orange circle",
                                              "Violet moon"};
    for (std::size_t i = 0; i < emblems.size(); ++i) {
        // Rows are 86 high and 96 apart, which leaves gaps of 10. With the content moved up by 60
        // below, the first row spans y 157 to 243 and is cut by the view's top at 180; the fifth
        // spans -227 to -141 and is cut at -180.
        UISprite& row = b.Sprite(content, "card", {0, 140.0f - 96.0f * static_cast<float>(i)},
                                 {400, 86}, 1, true);
        SceneObject& r = row.GetSceneObject();
        r.AddComponent<BoxCollider>().ResizeToWidget();
        // Each row has its own collider in front of the view's, so it needs this to pass drags on
        // to the scroll view.
        r.AddComponent<UIDragScrollView>();
        b.Sprite(r, emblems[i], {-150, 0}, {66, 66}, 2);
        b.Label(r, words[i], {50, 0}, 260, 34, 3, TextAlignment::Left);
    }
    // Scrolled a little, so rows are cut at both edges of the view.
    content.GetTransform().SetLocalPosition({0, 60, 0});
    // Belongs to the section, not the panel, so the clip does not cut it. It is 8 larger than the
    // view on each side.
    b.Sprite(s, "frame", {0, -30}, {436, 376}, 5, true);
}

void NestedClipping(Builder& b, SceneObject& s) {
    // The clip covers x -200 to 200 and y -170 to 150 in the section. The stripes are larger than
    // that, so their cut edges show the clipping.
    UIPanel& outer = b.Panel(s, "outer clip", 2, {0, -10});
    outer.SetClipping(UIClipping::HardClip);
    outer.SetBaseClipRegion({0, 0}, {400, 320});
    b.Sprite(outer.GetSceneObject(), "stripes", {0, 0}, {600, 500}, 0);
    // Placed relative to the outer panel, so its centre is (110, -80) in the section and its
    // region spans x -15 to 235 and y -190 to 30. It sticks out on the right and at the bottom,
    // where the outer clip must cut it too: what remains ends at x 200 and y -170.
    UIPanel& inner = b.Panel(outer.GetSceneObject(), "inner clip", 3, {110, -70});
    inner.SetClipping(UIClipping::HardClip);
    inner.SetBaseClipRegion({0, 0}, {250, 220});
    b.Sprite(inner.GetSceneObject(), "star", {-20, 30}, {420, 420}, 0);
    // Outlines of both clip regions.
    b.Sprite(s, "frame", {0, -10}, {412, 332}, 4, true);
    // Drawn in section coordinates, so the outer panel's -10 is added to the inner one's -70.
    // Moving either panel means moving this frame as well.
    b.Sprite(s, "frame", {110, -80}, {262, 232}, 4, true);
    b.Label(s, "a clipped panel inside another", {0, -222}, 440, 24, 4);
}

void DepthAndAlpha(Builder& b, SceneObject& s) {
    // Depth: later cards on top.
    const std::array<Color, 3> tints = {Color{1, 0.85f, 0.85f, 1}, Color{0.85f, 1, 0.85f, 1},
                                        Color{0.85f, 0.9f, 1, 1}};
    std::array<UISprite*, 3> cards{};
    // Cards take depths 2, 4 and 6 and their numbers 3, 5 and 7, so each number is above its own
    // card but below the next one where they overlap.
    for (int i = 0; i < 3; ++i) {
        UISprite& card = b.Sprite(
            s, "card",
            {-150.0f + 50.0f * static_cast<float>(i), 95.0f - 30.0f * static_cast<float>(i)},
            {130, 130}, 2 + 2 * i, true);
        card.SetColor(tints[static_cast<std::size_t>(i)]);
        b.Label(card.GetSceneObject(), std::to_string(i + 1), {-38, 34}, 60, 40, 3 + 2 * i);
        cards[static_cast<std::size_t>(i)] = &card;
    }
    // A sprite renderer (not a widget) kept just above the second card, so the third covers it.
    SceneObject& outsider = b.Object("renderer", s, {-122, 92});
    outsider.GetTransform().SetLocalScale({0.45f, 0.45f, 1});
    auto& sr = outsider.AddComponent<SpriteRenderer>();
    // Takes the atlas from the first card, as Builder keeps its own private.
    sr.SetSprite(cards[0]->GetAtlasShared(), "heart");
    // Tied to the second card, so the heart follows that card's place in the drawing order and
    // needs no depth of its own.
    outsider.AddComponent<UIRendererSort>().SetWidget(cards[1]);
    b.Label(s, "depth; a renderer between", {-90, -70}, 300, 22, 8);

    // Alpha: a panel at half alpha over the same emblems at full alpha.
    UIPanel& faded = b.Panel(s, "faded", 4, {130, 80});
    // Set on the panel alone; the two sprites in it keep their own alpha, so the fading comes from
    // the panel.
    faded.SetAlpha(0.5f);
    b.Sprite(faded.GetSceneObject(), "sun", {-20, 20}, {110, 110}, 0);
    b.Sprite(faded.GetSceneObject(), "drop", {30, -20}, {110, 110}, 1);
    b.Label(s, "panel alpha 0.5", {140, -25}, 200, 22, 8);
    // Alpha falls by 0.25 a step: 1, 0.75, 0.5, 0.25. The captions are written out by hand, so a
    // change of step must be made in both places.
    for (int i = 0; i < 4; ++i) {
        UISprite& h =
            b.Sprite(s, "heart", {-165.0f + 110.0f * static_cast<float>(i), -150}, {90, 90}, 2);
        h.SetAlpha(1.0f - 0.25f * static_cast<float>(i));
        b.Label(s,
                i == 0   ? "1"
                : i == 1 ? "0.75"
                : i == 2 ? "0.5"
                         : "0.25",
                {-165.0f + 110.0f * static_cast<float>(i), -215}, 100, 24, 3);
    }
}

} // namespace

// Builds the whole gallery below one UI root; resources is the folder that holds the Gallery atlas
// and the Backgrounds pictures.
void Gallery::Build(Scene& scene, const std::string& resources) {
    Log& log = scene.GetLog();
    auto files = std::make_shared<DiskFileSource>();
    auto atlas = std::make_shared<Atlas>(resources + "/Gallery", files, log);
    auto font = Font::OpenDefault(log);

    SceneObject& rootObject = scene.CreateObject("UI Root");
    auto& root = rootObject.AddComponent<UIRoot>();
    root.SetDefaultFont(font);
    rootObject.AddComponent<UICamera>();

    SceneObject& page = scene.CreateObject("Gallery", &rootObject.GetTransform());
    page.AddComponent<GalleryScaler>();
    page.AddComponent<UIPanel>();
    Builder b(scene, atlas);

    // The background covers the whole design canvas (2560 x 1536), rasterised at its
    // on-screen size.
    SceneObject& backgroundObject = b.Object("background", page);
    auto& background = backgroundObject.AddComponent<UITexture>();
    background.SetSvg(std::make_shared<TextureCache>(files, log),
                      resources + "/Backgrounds/gallery_sky.svg");
    background.SetDimensions(2560, 1536);
    // Below the cards, which have depth 0 in the same page panel.
    background.SetDepth(-10);

    // Over the page: a title band stretched across the screen and kept at its top, and a
    // badge anchored to the top-right corner.
    UIPanel& overlay = b.Panel(rootObject, "overlay", 10);
    // The width of 100 is only a starting value, as the horizontal stretch sets it from the
    // screen. The height of 92 stays.
    UISprite& band = b.Sprite(overlay.GetSceneObject(), "card", {}, {100, 92}, 0, true);
    // With the pivot on its top edge, the band hangs down from the anchor point instead of being
    // centred on it.
    band.SetPivot(UIPivot::Top);
    band.SetColor({1, 0.95f, 0.8f, 1});
    auto& stretch = band.GetSceneObject().AddComponent<UIStretch>();
    stretch.SetStyle(UIStretch::Style::Horizontal);
    stretch.SetPixelOffset({16, 0});
    auto& anchor = band.GetSceneObject().AddComponent<UIAnchor>();
    anchor.SetSide(UIAnchor::Side::Top);
    anchor.SetPixelOffset({0, 8});
    band.GetSceneObject().AddComponent<GalleryScaler>();
    // The band's origin is its top edge, so its middle is at y -46 and this label sits just above
    // that.
    b.Label(band.GetSceneObject(), "Widget gallery", {0, -44}, 900, 52, 1);

    UISprite& badge = b.Sprite(overlay.GetSceneObject(), "badge", {}, {84, 84}, 2);
    badge.GetSceneObject().AddComponent<GalleryScaler>();
    auto& corner = badge.GetSceneObject().AddComponent<UIAnchor>();
    // Anchored to the band instead of the screen, so the badge follows it. The offset is relative
    // to the container's size, which keeps the inset in proportion as the band stretches.
    corner.SetContainer(&band);
    corner.SetSide(UIAnchor::Side::Right);
    corner.SetRelativeOffset({-0.03f, -0.06f});

    // Card centres. Columns are 504 apart for cards 480 wide, a gap of 24; rows are 515 apart for
    // cards 490 high, a gap of 25. The grid spans x -996 to 996 and y -545 to 460, inside the 2560
    // by 1536 background.
    const float left = -756, midLeft = -252, midRight = 252, right = 756;
    const float top = 215, bottom = -300;
    Sprites(b, b.Section(page, "Sprites", {left, top}));
    NineSlice(b, b.Section(page, "Nine-slice buttons", {midLeft, top}));
    Toggles(b, b.Section(page, "Toggles", {midRight, top}));
    Sliders(b, b.Section(page, "Slider and progress", {right, top}));
    Text(b, b.Section(page, "Labels and text fields", {left, bottom}));
    ScrollList(b, b.Section(page, "Scroll view", {midLeft, bottom}));
    NestedClipping(b, b.Section(page, "Nested clipping", {midRight, bottom}));
    DepthAndAlpha(b, b.Section(page, "Depth and alpha", {right, bottom}));
}

} // namespace app::gallery
