// The settings panel and its controls, driven through the toolkit's pointer dispatch on a
// 1920 x 1080 screen: each control's value and change handler, the radio group over an
// enumeration, and the panel's making of controls from templates.
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/layout/UIList.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonNavigateTo.h"
#include "framework/settings/SettingsCheckbox.h"
#include "framework/settings/SettingsHelper.h"
#include "framework/settings/SettingsRadioButtonGroup.h"
#include "framework/settings/SettingsRedirect.h"
#include "framework/settings/SettingsSlider.h"
#include "framework/settings/SettingsTitle.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orvanta;
using engine::SceneObject;
using engine::Vector2;

namespace {

// A page with nothing of its own, used as the target of the redirect.
class Page final : public PageBase {};

// The values are 0, 1 and 2 in this order. The radio group finds its toggles and replacement
// labels by these numbers.
enum class Fruit { Apple, Pear, Plum };
const auto Fruits = SettingsEnumeration::Of<Fruit>("Fruit", {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}});
// A second enumeration whose numbers overlap with the first, so two groups on one screen cannot be
// told apart by value alone.
enum class Size { Small, Big };
const auto Sizes = SettingsEnumeration::Of<Size>("Size", {{Size::Small, "Small"}, {Size::Big, "Big"}});

// A UI root with a camera; objects are placed in world pixels (the origin at the screen's
// centre), so the screen point of world (x, y) is (960 + x, 540 + y).
struct Panel {
    test::TestWorld world;
    SceneObject* root = nullptr;
    std::vector<bool> checks;

    // The camera stands on the root, which is also the parent of objects created without one, so
    // taps reach the controls through it.
    Panel() {
        root = &world.Scene().CreateObject("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UICamera>();
    }
    // Without a parent the object goes under the root. The position is local, so it equals world
    // pixels only while the parents stand at the origin with scale 1.
    SceneObject& Object(const char* name, Vector2 at = {}, SceneObject* parent = nullptr) {
        SceneObject& o = world.Scene().CreateObject(name, &(parent ? parent : root)->GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return o;
    }
    // The parameter hides the member of the same name, hence the explicit this. A world point of
    // (0, 200) is tapped at (960, 740).
    void Tap(Vector2 world) { this->world.Tap({960 + world.x, 540 + world.y}); }
};

// A check box: a 200 x 100 toggle with its label.
SettingsCheckbox& MakeCheckbox(Panel& p, Vector2 at) {
    SceneObject& o = p.Object("Checkbox", at);
    // The control is added before its toggle and label exist, so no frame may be stepped until
    // they are in place; the same holds for the slider below.
    auto& box = o.AddComponent<SettingsCheckbox>();
    SceneObject& t = p.Object("Toggle", {}, &o);
    t.AddComponent<engine::UISprite>().SetDimensions(200, 100);
    t.AddComponent<engine::BoxCollider>().SetSize({200, 100, 0});
    t.AddComponent<engine::UIToggle>();
    p.Object("Label", {}, &t).AddComponent<engine::UILabel>();
    return box;
}

// A slider 1000 px long (world x -500 to 500 around `at`), with a label.
SettingsSlider& MakeSlider(Panel& p, Vector2 at) {
    SceneObject& o = p.Object("Slider", at);
    auto& control = o.AddComponent<SettingsSlider>();
    SceneObject& bar = p.Object("Bar", {}, &o);
    auto& track = bar.AddComponent<engine::UISprite>();
    track.SetDimensions(1000, 60);
    // The collider has the size of the track, so a tap anywhere along the bar lands on the slider.
    bar.AddComponent<engine::BoxCollider>().SetSize({1000, 60, 0});
    // The slider is told which sprite is its track, whose 1000 pixels are the length that a tap is
    // measured against.
    bar.AddComponent<engine::UISlider>().SetBackground(&track);
    p.Object("Label", {}, &o).AddComponent<engine::UILabel>();
    return control;
}

// A group whose rows are 300 x 40 toggles, under a title row without a collider.
SettingsRadioButtonGroup& MakeGroup(Panel& p, Vector2 at) {
    SceneObject& o = p.Object("Group", at);
    o.AddComponent<engine::UISprite>();
    SceneObject& content = p.Object("Content", {}, &o);
    auto& list = content.AddComponent<UIList>();
    // Created before any row, so the title is the first child of the list and the rows come after
    // it.
    p.Object("Title", {}, &content).AddComponent<engine::UILabel>();
    auto& group = o.AddComponent<SettingsRadioButtonGroup>();
    group.ContentList = &list;
    // The function describes one row and is run for the copies that the group makes, one for each
    // value of the enumeration.
    group.RadioButtonTemplate = engine::Prefab::Create("Row", [](SceneObject& row) {
        row.AddComponent<engine::UISprite>().SetDimensions(300, 40);
        row.AddComponent<engine::BoxCollider>().SetSize({300, 40, 0});
        auto& toggle = row.AddComponent<engine::UIToggle>();
        toggle.SetValue(true); // a row starts on; the group switches off all but the value's
        row.GetScene().CreateObject("Label", &row.GetTransform()).AddComponent<engine::UILabel>();
        row.GetScene().CreateObject("Background", &row.GetTransform()).AddComponent<engine::UISprite>();
    });
    return group;
}

TEST(SettingsControls, InitValueIsSilentAndEverySetTellsTheHandlerOnce) {
    Panel p;
    SettingsCheckbox& box = MakeCheckbox(p, {});
    std::vector<bool> told;
    box.OnChange = [&](const bool& v) { told.push_back(v); };
    box.InitValue(true);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(box.GetValue());
    // The same value is set twice and reported twice: SetValue does not compare with the old
    // value, so a handler has to cope with repeats.
    box.SetValue(false);
    box.SetValue(false);
    EXPECT_EQ(told, (std::vector<bool>{false, false}));
}

TEST(SettingsControls, TheCheckboxShowsItsValueAndATapChangesIt) {
    Panel p;
    SettingsCheckbox& box = MakeCheckbox(p, {0, 200});
    box.Label = "Music";
    // The value is given before the first frame, and that frame carries it to the toggle. Had the
    // handler been called for this, told would not be empty below.
    box.InitValue(true);
    std::vector<bool> told;
    box.OnChange = [&](const bool& v) { told.push_back(v); };
    p.world.StepFrames(1);
    auto* toggle = box.GetSceneObject().GetComponentInChildren<engine::UIToggle>();
    EXPECT_TRUE(toggle->GetValue()) << "the toggle shows the value it started with";
    EXPECT_EQ(box.GetSceneObject().GetComponentInChildren<engine::UILabel>()->GetText(), "Music");
    EXPECT_TRUE(told.empty()) << "showing the value tells nobody";
    // The tap lands on the centre of the toggle. The new value has to travel from the toggle to
    // the control and on to the handler, once.
    p.Tap({0, 200});
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_FALSE(box.GetValue());
}

TEST(SettingsControls, TheSliderClampsItsHandleAndReportsValuesWithinItsRange) {
    Panel p;
    SettingsSlider& slider = MakeSlider(p, {0, -200});
    slider.Min = 0;
    slider.Max = 10;
    // Past the end on purpose: 15 in a range of 0 to 10 would put the handle at 1.5, and it is
    // held at 1.
    slider.InitValue(15);
    std::vector<float> told;
    slider.OnChange = [&](const float& v) { told.push_back(v); };
    p.world.StepFrames(1);
    auto* bar = slider.GetSceneObject().GetComponentInChildren<engine::UISlider>();
    EXPECT_FLOAT_EQ(bar->GetValue(), 1) << "a value past Max puts the handle at the end";
    EXPECT_TRUE(told.empty());
    // The bar runs from x -500 to 500, so -250 is a quarter along it and stands for 0 + 0.25 * 10
    // = 2.5. The tolerance of 0.05 allows for 5 pixels.
    p.Tap({-250, -200}); // a quarter along the bar
    ASSERT_FALSE(told.empty());
    EXPECT_NEAR(told.back(), 2.5f, 0.05f);
    // The drag ends at world x 900, well beyond the bar's end at 500. The loop checks the values
    // reported on the way as well as the last one.
    p.world.Drag({960 + 100, 540 - 200}, {960 + 900, 540 - 200}, 0.3); // past the bar's end
    for (float v : told) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 10);
    }
    EXPECT_FLOAT_EQ(told.back(), 10);
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
}

TEST(SettingsControls, ASliderWithoutARangeSaysSoAndStaysStill) {
    Panel p;
    SettingsSlider& slider = MakeSlider(p, {});
    slider.Min = 1;
    // The range is 0.005 wide, not zero, so this shows that a very narrow range is refused as well
    // as an empty one.
    slider.Max = 1.005f;
    bool told = false;
    slider.OnChange = [&](const float&) { told = true; };
    p.world.StepFrames(1);
    p.Tap({0, 0});
    EXPECT_TRUE(p.world.LogContains("Insert correct Max and Min."));
    EXPECT_FALSE(told);
}

TEST(SettingsControls, ATitleAndARedirectShowTheirLabelsAndTheRedirectOpensItsPage) {
    Panel p;
    SettingsTitle& title = p.Object("Title").AddComponent<SettingsTitle>();
    p.Object("Label", {}, &title.GetSceneObject()).AddComponent<engine::UILabel>();
    title.Label = "Sound";
    auto& page = p.Object("Target").AddComponent<Page>();
    SceneObject& row = p.Object("Redirect");
    auto& redirect = row.AddComponent<SettingsRedirect>();
    p.Object("Label", {}, &row).AddComponent<engine::UILabel>();
    redirect.Label = "More games";
    redirect.TargetPanel = &page;
    // The labels are set on the controls first, and the frames then carry them to the label
    // components.
    p.world.StepFrames(2);
    EXPECT_EQ(title.GetSceneObject().GetComponentInChildren<engine::UILabel>()->GetText(), "Sound");
    EXPECT_EQ(row.GetComponentInChildren<engine::UILabel>()->GetText(), "More games");
    // The test adds no such button, so finding one shows that the redirect made it on its own
    // object.
    auto* button = row.GetComponent<UIButtonNavigateTo>();
    ASSERT_NE(button, nullptr);
    // The button points at the page's scene object, while the redirect was given the page
    // component.
    EXPECT_EQ(button->TargetPanel.Get(), &page.GetSceneObject());
}

TEST(SettingsRadioButtonGroup, OneRowPerEnumerationValueAndATapChoosesIt) {
    Panel p;
    SettingsRadioButtonGroup& group = MakeGroup(p, {0, 0});
    group.Title = "Fruit";
    // Replaces the shown name of one value; Apple and Pear keep the names given by the
    // enumeration.
    group.RadiobuttonsLabels = {{static_cast<int>(Fruit::Plum), "Plums"}};
    group.InitValue(SettingsChoice::Of(Fruits, Fruit::Pear));
    std::vector<Fruit> told;
    // The handler receives an optional. It is read here without a check because a tapped row
    // always stands for a value.
    group.OnChange = [&](const std::optional<SettingsChoice>& v) { told.push_back(v->As<Fruit>()); };
    p.world.StepFrames(2);
    engine::Transform& content = group.ContentList->GetTransform();
    // The title and one row for each of the three values.
    ASSERT_EQ(content.GetChildCount(), 4);
    EXPECT_EQ(content.GetChild(0)->GetSceneObject().GetName(), "0. Title");
    // The title carries one number and a row two, so one prefix counts the children of the list
    // and the other belongs to the row.
    EXPECT_EQ(content.GetChild(1)->GetSceneObject().GetName(), "1. 1. Apple");
    EXPECT_EQ(content.GetChild(3)->GetSceneObject().GetName(), "3. 3. Plums") << "a label replaces the name";
    EXPECT_EQ(group.GetSceneObject().GetComponentInChildren<engine::UILabel>()->GetText(), "Fruit");
    // The template starts each row switched on, so these three checks show that the group turned
    // off every row but the chosen one.
    EXPECT_FALSE(group.ToggleOf(static_cast<int>(Fruit::Apple))->GetValue());
    EXPECT_TRUE(group.ToggleOf(static_cast<int>(Fruit::Pear))->GetValue());
    EXPECT_FALSE(group.ToggleOf(static_cast<int>(Fruit::Plum))->GetValue());
    EXPECT_TRUE(told.empty()) << "filling the rows tells nobody";
    // Three rows 40 high and 300 wide under a title without a collider: 300 x 140.
    auto* sprite = group.GetSceneObject().GetComponent<engine::UISprite>();
    EXPECT_EQ(sprite->GetWidth(), 300);
    // The rows take 3 * 40 = 120, which leaves 20 for the title.
    EXPECT_EQ(sprite->GetHeight(), 140);
    // The list places the rows, so the test asks the toggle where it is instead of working out the
    // position.
    const engine::Vector3 plum = group.ToggleOf(static_cast<int>(Fruit::Plum))->GetTransform().GetPosition();
    p.Tap({plum.x, plum.y});
    EXPECT_EQ(told, (std::vector<Fruit>{Fruit::Plum}));
    EXPECT_EQ(group.GetValue()->As<Fruit>(), Fruit::Plum);
    EXPECT_FALSE(group.ToggleOf(static_cast<int>(Fruit::Pear))->GetValue());
}

TEST(SettingsRadioButtonGroup, TwoGroupsTakeConsecutiveNumbersAndChoosingInOneLeavesTheOther) {
    Panel p;
    SettingsRadioButtonGroup& fruit = MakeGroup(p, {-500, 0});
    SettingsRadioButtonGroup& size = MakeGroup(p, {500, 0});
    fruit.InitValue(SettingsChoice::Of(Fruits, Fruit::Apple));
    size.InitValue(SettingsChoice::Of(Sizes, Size::Big));
    // Read before the frames in which the groups take their numbers. The counter is shared by
    // every group, so the test compares with this start and not with fixed numbers.
    const int first = SettingsRadioButtonGroup::NextGroupIndex();
    p.world.StepFrames(2);
    const int a = fruit.ToggleOf(0)->GetGroup(), b = size.ToggleOf(0)->GetGroup();
    // The smaller and the larger number are compared, so the test does not depend on which group
    // took its number first.
    EXPECT_EQ(std::min(a, b), first);
    EXPECT_EQ(std::max(a, b), first + 1);
    const engine::Vector3 pear = fruit.ToggleOf(static_cast<int>(Fruit::Pear))->GetTransform().GetPosition();
    p.Tap({pear.x, pear.y});
    EXPECT_EQ(fruit.GetValue()->As<Fruit>(), Fruit::Pear);
    // If both groups had the same number, switching Pear on would have switched this toggle off.
    EXPECT_TRUE(size.ToggleOf(static_cast<int>(Size::Big))->GetValue()) << "the other group keeps its choice";
    EXPECT_EQ(size.GetValue()->As<Size>(), Size::Big);
}

TEST(SettingsRadioButtonGroup, WithoutAnEnumerationValueItShowsNothingAndSaysWhy) {
    // The three ways to lack a usable value: none at all, a choice without an enumeration, and a
    // number that the enumeration does not have (Fruits ends at 2).
    const struct {
        std::optional<SettingsChoice> value;
        const char* error;
    } cases[] = {
        {std::nullopt, "Value of SettingsRadioButtonGroup can not be null."},
        {SettingsChoice{nullptr, 1}, "Value.GetType() of SettingsRadioButtonGroup must be Enum."},
        {SettingsChoice{Fruits, 7}, "Value.GetType() of SettingsRadioButtonGroup must be Enum."},
    };
    for (const auto& c : cases) {
        // A new world for each case, so a message logged for one cannot satisfy the next.
        Panel p;
        SettingsRadioButtonGroup& group = MakeGroup(p, {});
        group.InitValue(c.value);
        p.world.StepFrames(2);
        EXPECT_TRUE(p.world.LogContains(c.error)) << c.error;
        EXPECT_EQ(group.ContentList->GetTransform().GetChildCount(), 1) << "only the title";
    }
}

TEST(SettingsHelper, AddControlMakesNumberedCopiesThatScrollTheList) {
    Panel p;
    SceneObject& page = p.Object("Page");
    SceneObject& scroll = p.Object("Scroll", {}, &page);
    scroll.AddComponent<engine::UIPanel>();
    auto& view = scroll.AddComponent<engine::UIScrollView>();
    SceneObject& list = p.Object("List", {}, &scroll);
    SceneObject& background = p.Object("Background", {}, &page);
    auto& back = background.AddComponent<engine::UISprite>();
    back.SetDimensions(800, 600);
    SceneObject& helperObject = p.Object("Settings", {}, &page);
    auto& helper = helperObject.AddComponent<SettingsHelper>();
    helper.ScrollView = &view;
    helper.Background = &back;
    // With neither a list nor a template set, the missing list is what gets reported. Once the
    // list is there, the next call reaches the missing template.
    EXPECT_EQ(helper.AddControl<SettingsCheckbox>(), nullptr);
    EXPECT_TRUE(p.world.LogContains("Can`t find SettingsList."));
    helper.SettingsList = &list;
    EXPECT_EQ(helper.AddControl<SettingsSlider>(), nullptr) << "no slider template";
    EXPECT_TRUE(p.world.LogContains("No settings template is registered"));
    helper.CheckboxTemplate = engine::Prefab::Create("Checkbox", [](SceneObject& o) {
        // The collider gives the row its size, and its width of 400 is what the scale below is
        // worked out from.
        o.AddComponent<engine::BoxCollider>().SetSize({400, 100, 0});
        o.AddComponent<engine::UIDragScrollView>();
        o.AddComponent<SettingsCheckbox>();
    });
    SettingsCheckbox* first = helper.AddControl<SettingsCheckbox>();
    SettingsCheckbox* second = helper.AddControl<SettingsCheckbox>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The number counts the copies from 0. The call that failed for lack of a template used none
    // up.
    EXPECT_EQ(first->GetSceneObject().GetName(), "0.Checkbox");
    EXPECT_EQ(second->GetSceneObject().GetName(), "1.Checkbox");
    // The template's drag component has no scroll view set, so the helper fills it in on each
    // copy; that is how dragging a row can scroll the list.
    EXPECT_EQ(second->GetSceneObject().GetComponent<engine::UIDragScrollView>()->GetScrollView(), &view);
    p.world.StepFrames(1);
    // The rows are scaled to the background's width (800 / 400) and the list starts 5 % below
    // the top of the 1080-high screen.
    const engine::Transform& t = list.GetTransform();
    EXPECT_FLOAT_EQ(t.GetLocalScale().x, 2);
    // Half of the background's width of 800, to the left of its centre.
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, -400);
    // The screen's top edge is at 540. Half of a row of doubled height is 2 * 100 / 2 = 100, and 5
    // % of 1080 is 54, which gives 540 - 100 - 54 = 386.
    EXPECT_FLOAT_EQ(t.GetLocalPosition().y, 540 - 2 * 100 / 2.0f - 54);
}

} // namespace
