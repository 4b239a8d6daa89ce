/*
 * Builds the settings page once as a tree of scene objects and wires its parts together. The
 * helpers in the unnamed namespace make one row template per kind of setting, all laid out in the
 * same 1400-unit row with its origin at the centre. Build hands those templates to the
 * SettingsHelper, gives the page references to the pieces it works with, and lastly connects the
 * start menu's gear. The more-games page has to be built first, because this page keeps a
 * reference to it.
 */
#include "game/grown-ups/GrownUpsScene.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFilledRect.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPivot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UIToggle.h"
#include "framework/layout/UIList.h"
#include "framework/localizer/AppLocalizer.h"
#include "framework/pages/UIButtonGoBack.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/settings/SettingsButtonSimple.h"
#include "framework/settings/SettingsCheckbox.h"
#include "framework/settings/SettingsHelper.h"
#include "framework/settings/SettingsRadioButtonGroup.h"
#include "framework/settings/SettingsRedirect.h"
#include "framework/settings/SettingsSlider.h"
#include "framework/settings/SettingsTitle.h"
#include "framework/pages/UIButtonNavigateTo.h"
#include "game/application/Application.h"
#include "game/grown-ups/GrownUpsPage.h"
#include "game/grown-ups/MoreGamesPage.h"
#include "game/grown-ups/MoreGamesScene.h"
#include "game/start-menu/StartMenuPage.h"
#include "game/media/ButtonSound.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"

#include <memory>

namespace game {

namespace {
using namespace engine;

// Rows are drawn 1400 units wide; the panel scales them to its width.
constexpr float RowWidth = 1400;
// Used for both the plate and the collider, so the height a row is drawn at and the height it is
// stacked by agree.
constexpr float RowHeight = 150;
constexpr float OptionHeight = 130;
constexpr Color Ink{0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1};

// The size is set after the sprite is made, so the art is drawn at the layout's size. The sprite
// is returned for callers that still change its pivot or alpha or hand it to a control.
UISprite& Sprite(SceneObject& o, const std::shared_ptr<Atlas>& atlas, const char* name, Vector2 size, int depth) {
    UISprite& s = SceneKit::Sprite(o, atlas, name, depth);
    s.SetDimensions(size.x, size.y);
    return s;
}

// The left pivot makes x the edge where the words begin. At -530 the 760-unit box ends at 230,
// well clear of a control at 580, whose 120-unit sprite begins at 520. Callers with less room
// shrink the box through the returned label.
UILabel& Label(SceneObject& row, float x, int size, int depth) {
    SceneObject& o = SceneKit::Child(row, "Label", {x, 0});
    auto& label = o.AddComponent<UILabel>();
    label.SetFontSize(size);
    label.SetColor(Ink);
    label.SetPivot(UIPivot::Left);
    label.SetAlignment(TextAlignment::Left);
    label.SetDimensions(760, 110);
    label.SetDepth(depth);
    return label;
}

// The icon starts inactive, so a row without one keeps the place empty and its words stay in line
// with the other rows. At -610 it spans -665 to -555, between the plate's edge at -700 and the
// label at -530.
void Icon(SceneObject& row, const std::shared_ptr<Atlas>& atlas, float x, int depth) {
    SceneObject& icon = SceneKit::Child(row, "Icon", {x, 0});
    Sprite(icon, atlas, "icon_gear", {110, 110}, depth);
    icon.SetActive(false);
}

// The row's plate, its collider (which the list stacks by) and the drag that scrolls the list.
void Row(SceneObject& root, const std::shared_ptr<Atlas>& atlas, const char* plate, float height) {
    // A null plate leaves the row undrawn, as for titles, yet it still gets its collider and can
    // still be dragged.
    if (plate) Sprite(root, atlas, plate, {RowWidth, height}, 1);
    root.AddComponent<BoxCollider>().SetSize({RowWidth, height, 0});
    root.AddComponent<UIDragScrollView>();
}

// The templates capture the atlas pointer by value, so the art lives as long as the function that
// uses it, even after the caller's pointer is gone.
std::shared_ptr<Prefab> Title(const std::shared_ptr<Atlas>& atlas) {
    return Prefab::Create("Title", [atlas](SceneObject& root) {
        Row(root, atlas, nullptr, 140);
        Icon(root, atlas, -620, 2);
        Label(root, -540, 84, 3);
        root.AddComponent<orvanta::SettingsTitle>();
    });
}

std::shared_ptr<Prefab> Checkbox(const std::shared_ptr<Atlas>& atlas) {
    return Prefab::Create("Checkbox", [atlas](SceneObject& root) {
        Row(root, atlas, "row_plate", RowHeight);
        Icon(root, atlas, -610, 2);
        Label(root, -530, 64, 3);
        Sprite(SceneKit::Child(root, "Box", {580, 0}), atlas, "check_off", {120, 120}, 2);
        // The checked box lies exactly over the empty one, one depth higher. The toggle therefore
        // has only this sprite to show or hide; the empty box stays put beneath it.
        UISprite& on = Sprite(SceneKit::Child(root, "Check", {580, 0}), atlas, "check_on", {120, 120}, 3);
        auto& toggle = root.AddComponent<UIToggle>();
        toggle.SetActiveWidget(&on);
        root.AddComponent<ButtonSound>();
        root.AddComponent<orvanta::SettingsCheckbox>();
    });
}

std::shared_ptr<Prefab> Slider(const std::shared_ptr<Atlas>& atlas) {
    return Prefab::Create("Slider", [atlas](SceneObject& root) {
        Row(root, atlas, "row_plate", RowHeight);
        Icon(root, atlas, -610, 2);
        // Narrower than other labels to make room for the bar: from -530 it ends at -110, just
        // where the bar's collider begins (280 - 390), while the track itself starts at -70.
        Label(root, -530, 64, 3).SetDimensions(420, 110);
        SceneObject& bar = SceneKit::Child(root, "Slider", {280, 0});
        UISprite& track = Sprite(bar, atlas, "slider_track", {700, 50}, 2);
        // Larger than the 700 by 50 track, so a finger can miss the thin line a little and still
        // take hold, also near the ends where the thumb overhangs. It must stay within the row's
        // 150 height, or it would reach into the neighbouring rows.
        bar.AddComponent<BoxCollider>().SetSize({780, 140, 0});
        SceneObject& fillObject = SceneKit::Child(bar, "Fill", {-350, 0});
        UISprite& fill = Sprite(fillObject, atlas, "slider_fill", {700, 50}, 3);
        // The pivot must match the object's place at -350, the track's left end: the fill then
        // grows rightwards from there and at its full 700 units ends at 350.
        fill.SetPivot(UIPivot::Left);
        // Placed at the track's right end, where a full fill ends, so thumb and fill agree before
        // a value is set.
        SceneObject& thumb = SceneKit::Child(bar, "Thumb", {350, 0});
        Sprite(thumb, atlas, "slider_thumb", {110, 110}, 4);
        auto& slider = bar.AddComponent<UISlider>();
        slider.SetBackground(&track);
        slider.SetForeground(&fill);
        slider.SetThumb(&thumb.GetTransform());
        root.AddComponent<orvanta::SettingsSlider>();
    });
}

// Takes a second atlas because the arrow comes from the shared button art, not the panel's. The
// arrow has no collider of its own: the button sits on the root, so the whole row is the target.
std::shared_ptr<Prefab> Redirect(const std::shared_ptr<Atlas>& atlas, const std::shared_ptr<Atlas>& buttons) {
    return Prefab::Create("Redirect", [atlas, buttons](SceneObject& root) {
        Row(root, atlas, "row_plate", RowHeight);
        Icon(root, atlas, -610, 2);
        Label(root, -530, 64, 3);
        Sprite(SceneKit::Child(root, "Go", {580, 0}), buttons, "play", {120, 120}, 2);
        root.AddComponent<UIButton>();
        root.AddComponent<ButtonSound>();
        root.AddComponent<orvanta::SettingsRedirect>();
    });
}

// "Start again": held for two seconds, as every grown-up's button.
std::shared_ptr<Prefab> StartAgain(const std::shared_ptr<Atlas>& atlas, const std::shared_ptr<Atlas>& buttons) {
    return Prefab::Create("StartAgain", [atlas, buttons](SceneObject& root) {
        Row(root, atlas, "row_plate", RowHeight);
        Icon(root, atlas, -610, 2);
        UILabel& label = Label(root, -530, 64, 3);
        // The words are fixed here in the template, unlike the other rows, whose labels are left
        // without text.
        label.SetText("Start again (hold)");
        Sprite(SceneKit::Child(root, "Lock", {580, 0}), buttons, "lock", {120, 120}, 2);
        root.AddComponent<UIButton>();
        root.AddComponent<ButtonSound>();
        auto& button = root.AddComponent<orvanta::UIButtonLockable>();
        button.UseChildLock = true;
        // This control is given its label and button explicitly, so both must exist before these
        // assignments. The button is the lockable one that carries the hold, not the plain
        // UIButton added above it.
        auto& control = root.AddComponent<orvanta::SettingsButtonSimple>();
        control.Label = &label;
        control.UiButtonSimple = &button;
    });
}

// Laid out like a checkbox, but 130 high and with its plate on a child named Background instead of
// on the root, which is why it does not go through Row. It has no settings component: an option
// belongs to the group that is given this template.
std::shared_ptr<Prefab> RadioRow(const std::shared_ptr<Atlas>& atlas) {
    return Prefab::Create("Option", [atlas](SceneObject& root) {
        root.AddComponent<BoxCollider>().SetSize({RowWidth, OptionHeight, 0});
        root.AddComponent<UIDragScrollView>();
        Sprite(SceneKit::Child(root, "Background"), atlas, "radio_middle", {RowWidth, OptionHeight}, 1);
        Icon(root, atlas, -610, 2);
        Label(root, -530, 60, 3);
        Sprite(SceneKit::Child(root, "Dot", {580, 0}), atlas, "radio_off", {100, 100}, 2);
        UISprite& on = Sprite(SceneKit::Child(root, "Chosen", {580, 0}), atlas, "radio_on", {100, 100}, 3);
        auto& toggle = root.AddComponent<UIToggle>();
        toggle.SetActiveWidget(&on);
        root.AddComponent<ButtonSound>();
    });
}

std::shared_ptr<Prefab> RadioGroup(const std::shared_ptr<Atlas>& atlas) {
    // Made once outside the function and captured, so the groups built from this prefab share a
    // single option template.
    auto row = RadioRow(atlas);
    return Prefab::Create("RadioGroup", [atlas, row](SceneObject& root) {
        UISprite& back = Sprite(root, atlas, "radio_middle", {RowWidth, OptionHeight}, 0);
        // Fully transparent: the root keeps a sprite of one option's size without painting
        // anything behind the options.
        back.SetAlpha(0);
        root.AddComponent<BoxCollider>().SetSize({RowWidth, OptionHeight, 0});
        root.AddComponent<UIDragScrollView>();
        // The title and the list live on this child, and the group gets the same list for its
        // options, so the title is already there as an entry before any option is added.
        SceneObject& content = SceneKit::Child(root, "Content");
        auto& list = content.AddComponent<orvanta::UIList>();
        // The title row: 60 high for the list, its icon and words drawn a little above.
        SceneObject& title = SceneKit::Child(content, "Title");
        title.AddComponent<BoxCollider>().SetSize({RowWidth, 60, 0});
        title.AddComponent<UIDragScrollView>();
        // Kept within the title row's 60 units, so the row above stays clear.
        SceneObject& words = SceneKit::Child(title, "Words", {0, 2});
        // Icon makes a 110-unit sprite, taller than this title row, so it is looked up by its
        // child name and cut to 60. Renaming the child in Icon would silently skip that step.
        Icon(words, atlas, -610, 2);
        if (Transform* icon = words.GetTransform().Find("Icon"))
            icon->GetSceneObject().GetComponent<UISprite>()->SetDimensions(60, 60);
        // The box is lowered from 110 to 60 units for the same reason; the 54-unit font still fits
        // in it.
        Label(words, -530, 54, 3).SetDimensions(760, 60);
        auto& group = root.AddComponent<orvanta::SettingsRadioButtonGroup>();
        group.RadioButtonTemplate = row;
        group.ContentList = &list;
    });
}
} // namespace

// Everything is created beneath app, and the returned page is a component of the scene, not
// something the caller owns.
GrownUpsPage& GrownUpsScene::Build(SceneObject& app, const SceneArt& art) {
    Scene& scene = app.GetScene();
    MoreGamesPage& moreGames = MoreGamesScene::Build(app, art);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas("Art/GrownUps");
    SceneObject& pageObject = scene.CreateObject("Grown-ups", &app.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<GrownUpsPage>();

    SceneObject& veil = SceneKit::Child(pageObject, "Backdrop");
    veil.AddComponent<UIFilledRect>().SetColor({0xe9 / 255.0f, 0xe2 / 255.0f, 0xfb / 255.0f, 1});
    veil.AddComponent<UIStretch>();
    SceneObject& backgroundObject = SceneKit::Child(pageObject, "Background");
    // Kept by both the page and the settings helper, so a change of its size or name has to suit
    // the two of them.
    page.Background = &Sprite(backgroundObject, atlas, "panel_background", {1200, 900}, 1);

    SceneObject& scroll = SceneKit::Child(pageObject, "Scroll");
    scroll.AddComponent<UIPanel>().SetDepth(1);
    auto& view = scroll.AddComponent<UIScrollView>();
    view.SetMovement(UIScrollView::Movement::Vertical);
    SceneObject& list = SceneKit::Child(scroll, "Settings List");
    page.List = &list.AddComponent<orvanta::UIList>();

    SceneObject& helperObject = SceneKit::Child(pageObject, "Settings");
    // The helper needs the list, the scroll view and a template for each kind of row before the
    // page makes its rows, so all are set here, ahead of any visit.
    auto& settings = helperObject.AddComponent<orvanta::SettingsHelper>();
    settings.SettingsList = &list;
    settings.ScrollView = &view;
    settings.Background = page.Background;
    settings.TitleTemplate = Title(atlas);
    settings.CheckboxTemplate = Checkbox(atlas);
    settings.SliderTemplate = Slider(atlas);
    settings.RedirectTemplate = Redirect(atlas, art.buttons);
    settings.RadioButtonsGroupTemplate = RadioGroup(atlas);
    settings.ButtonSimpleTemplate = StartAgain(atlas, art.buttons);
    page.Settings = &settings;
    page.Icons = atlas;
    page.MoreGamesPage = &moreGames;
    page.Localizer = app.GetComponentInParent<orvanta::AppLocalizer>();

    auto& back = SceneKit::MakeCornerButton<orvanta::UIButtonGoBack>(scene, pageObject, art, "Back", "back",
                                                                    orvanta::Position::LeftTop);
    // Well above the depths of 0 to 4 used by the background and the row templates.
    back.GetSceneObject().GetComponent<UISprite>()->SetDepth(30);
    page.BackButton = back.GetSceneObject().GetComponent<UISprite>();
    // The gear is connected only if the application exists, its start page is already set and is a
    // StartMenuPage, and that page has its gear. If one of these is lacking, Build still succeeds
    // and the gear's target stays as it was, so the start menu must be built first.
    if (Application* application = Application::Get())
        if (auto* menu = dynamic_cast<StartMenuPage*>(application->StartPage.Get()))
            if (orvanta::UIButtonNavigateTo* gear = menu->GrownUpsButton.Get()) gear->TargetPanel = &pageObject;
    // Only the panel's own atlas is listed; the button atlas belongs to the art shared between
    // pages.
    SceneKit::ListPageArt(pageObject, {atlas});
    return page;
}

} // namespace game
