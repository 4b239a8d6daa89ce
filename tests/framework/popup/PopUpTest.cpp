/*
 * Opens real popups in a simulated application and checks their layout, slides, closing and the
 * queue that shows them one after another. A PopUpWorld builds a scene with one page and loads it,
 * and the page then creates popups from the templates stored in the application. Tests change a
 * popup through its own methods, advance simulated time in frames or seconds, and read widgets,
 * logs and counters afterwards. Time matters throughout: a slide, a fade or a stretched size can
 * only be read after enough steps. EntryPointBase keeps state outside the scene, so it is reset
 * before and after a world's life.
 */
#include "engine/render/Texture.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITexture.h"
#include "framework/animations/Storyboard.h"
#include "framework/application/ApplicationBase.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/popup/ImagePopUp.h"
#include "framework/popup/InputPopUp.h"
#include "framework/popup/NotifyHelperBase.h"
#include "framework/popup/NotifyManager.h"
#include "framework/popup/SimpleImagePopUp.h"
#include "framework/popup/TextPopUp.h"
#include "tests/framework/popup/PopUpTestTemplates.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace orvanta;

namespace {

class TestApplication final : public ApplicationBase {
protected:
    // Current is assigned before the base Awake runs, so whatever that calls already finds this
    // application there.
    void Awake() override {
        Current = this;
        ApplicationBase::Awake();
    }
};

// An application with one page and the bare popup templates, on a screen of the given size.
struct PopUpWorld {
    // Declared first, so it is destroyed last: the raw pointers below refer to objects in its
    // scene, and the destructor body still runs with the world alive. Loading is deferred so that
    // the constructor can finish the object tree before anything starts.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    TestApplication* app = nullptr;
    PageBase* page = nullptr;

    // The order counts. The registry is cleared first, the screen gets its size before any UI
    // exists, and the start page and templates are set before the scene loads. The final 1.5
    // seconds let the start-up run out, so a test begins with a page that is already open.
    explicit PopUpWorld(int width = 1920, int height = 1080) {
        EntryPointBase::ResetRegistry();
        engine::Scene& scene = world.Scene();
        scene.GetScreen().SetSize(width, height);
        engine::SceneObject& ui = scene.CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
        ui.AddComponent<engine::UICamera>();
        engine::SceneObject& root = scene.CreateObject("Application", &ui.GetTransform());
        app = &root.AddComponent<TestApplication>();
        page = &scene.CreateObject("Page", &root.GetTransform()).AddComponent<PageBase>();
        app->StartPage = page;
        app->PopUpTemplate = test::PopUpTestTemplates::Text();
        app->InputPopUpTemplate = test::PopUpTestTemplates::Input();
        app->ImagePopUpTemplate = test::PopUpTestTemplates::Image();
        scene.Load();
        world.StepSeconds(1.5);
    }
    ~PopUpWorld() { EntryPointBase::ResetRegistry(); }

    // Goes through the page, so the popup is a copy of the template and is entered in the page's
    // popups. The scene owns it, and the reference is good only until the popup is destroyed.
    TextPopUp& Text() {
        auto* popup = dynamic_cast<TextPopUp*>(page->CreatePopUp());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Height of the sliding part relative to its rest: 0 is the open position, positive values lie
    // above it and negative ones below.
    static float LayoutY(TextPopUpBase& popup) {
        return popup.PopUpLayout->GetTransform().GetLocalPosition().y;
    }
};

int FontSize(const engine::Ref<engine::UILabel>& label) {
    return label->GetFontSize();
}

} // namespace

// The expected sizes follow from the factors 20 for title, OK and Later, 19 for the message and 18
// for Cancel. At 1920x1080 the unit is 0.055 x 1080 / 20 = 2.97, so the message gets 56.43, cut to
// 56. In portrait at 1080x1920 it is 0.04 x 1920 / 20 = 3.84, which gives 72.96, cut to 72 and not
// rounded up.
TEST(TextPopUp, FontSizesFollowTheScreenHeight) {
    struct Case {
        int width, height;
        int title, message, cancel, later, ok;
    };
    // unit = k x height / 20, k = 0.055 landscape, 0.04 portrait; size = floor(unit x factor)
    for (const Case c : {Case{1920, 1080, 59, 56, 53, 59, 59}, Case{1080, 1920, 76, 72, 69, 76, 76},
                         Case{1024, 768, 42, 40, 38, 42, 42}}) {
        // A new world per case, because the screen size has to be in place before the popup is
        // created.
        PopUpWorld w(c.width, c.height);
        TextPopUp& p = w.Text();
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(FontSize(p.Title), c.title);
        EXPECT_EQ(FontSize(p.Message), c.message);
        EXPECT_EQ(FontSize(p.CancelButtonLable), c.cancel);
        EXPECT_EQ(FontSize(p.LaterButtonLabel), c.later);
        EXPECT_EQ(FontSize(p.OkButtonLable), c.ok);
    }
}

// The setters take the factor, not a size in pixels, and the label changes at once without a frame
// in between. Results are cut, not rounded: 29.7 gives 29 and 89.1 gives 89.
TEST(TextPopUp, SettingAButtonFactorRecomputesTheSizes) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    p.SetOkFontSize(10);
    p.SetMessageFontSize(30);
    EXPECT_EQ(FontSize(p.OkButtonLable), 29); // 2.97 x 10
    EXPECT_EQ(FontSize(p.Message), 89);       // 2.97 x 30
}

// The count decides which buttons are active, how wide they are and how far they sit from the
// middle, while the flag only swaps the signs of the x offsets of OK and Cancel. Offsets and sizes
// are shares of the card, the container set in the template, so the same numbers hold on any
// screen.
TEST(TextPopUp, ButtonCountLayouts) {
    struct Case {
        int count;
        bool okLeft;
        bool laterShown, cancelShown;
        engine::Vector2 okOffset, cancelOffset, okSize, cancelSize;
    };
    const Case cases[] = {
        {3, true, true, true, {0.32f, -0.3f}, {-0.32f, -0.3f}, {0.24f, 0.18f}, {0.225f, 0.17f}},
        {3, false, true, true, {-0.32f, -0.3f}, {0.32f, -0.3f}, {0.24f, 0.18f}, {0.225f, 0.17f}},
        {2, true, false, true, {0.24f, -0.3f}, {-0.24f, -0.3f}, {0.34f, 0.17f}, {0.34f, 0.17f}},
        {2, false, false, true, {-0.24f, -0.3f}, {0.24f, -0.3f}, {0.34f, 0.17f}, {0.34f, 0.17f}},
    };
    for (const Case& c : cases) {
        PopUpWorld w;
        TextPopUp& p = w.Text();
        p.SetButtonsCount(c.count, c.okLeft);
        SCOPED_TRACE(std::to_string(c.count) + (c.okLeft ? " ok left" : " ok right"));
        EXPECT_EQ(p.LaterButton->IsActiveSelf(), c.laterShown);
        EXPECT_EQ(p.CancelButton->IsActiveSelf(), c.cancelShown);
        // These lambdas are generic, so the type of b is dependent and the call needs the template
        // keyword to parse. They read the relative values as set, so no frame has to pass first.
        auto offset = [](auto& b) {
            return b->template GetComponent<engine::UIAnchor>()->GetRelativeOffset();
        };
        auto size = [](auto& b) {
            return b->template GetComponent<engine::UIStretch>()->GetRelativeSize();
        };
        EXPECT_FLOAT_EQ(offset(p.OkButton).x, c.okOffset.x);
        EXPECT_FLOAT_EQ(offset(p.OkButton).y, c.okOffset.y);
        EXPECT_FLOAT_EQ(offset(p.CancelButton).x, c.cancelOffset.x);
        EXPECT_FLOAT_EQ(size(p.OkButton).x, c.okSize.x);
        EXPECT_FLOAT_EQ(size(p.OkButton).y, c.okSize.y);
        EXPECT_FLOAT_EQ(size(p.CancelButton).x, c.cancelSize.x);
        EXPECT_FLOAT_EQ(size(p.CancelButton).y, c.cancelSize.y);
        // Later appears only in the three-button layout, where it takes the middle whichever side
        // OK is on.
        if (c.count == 3) {
            EXPECT_FLOAT_EQ(offset(p.LaterButton).x, 0);
            EXPECT_FLOAT_EQ(size(p.LaterButton).x, 0.225f);
        }
    }
    // One button: OK alone, in the middle, wherever the three-button layout had put it.
    PopUpWorld w;
    TextPopUp& p = w.Text();
    // Starting from three buttons moves OK off the middle first, so the check below proves that
    // the one-button layout puts it back and doesn't just find it at its initial offset.
    p.SetButtonsCount(3, true);
    p.SetButtonsCount(1, true);
    EXPECT_FALSE(p.LaterButton->IsActiveSelf());
    EXPECT_FALSE(p.CancelButton->IsActiveSelf());
    EXPECT_TRUE(p.OkButton->IsActiveSelf());
    EXPECT_FLOAT_EQ(p.OkButton->GetComponent<engine::UIAnchor>()->GetRelativeOffset().x, 0);
    // A count out of range is logged and clamped.
    p.SetButtonsCount(7, true);
    EXPECT_TRUE(w.world.LogContains("1 to 3 buttons"));
    // 7 becomes 3, so the Later button that the one-button layout had hidden is back.
    EXPECT_TRUE(p.LaterButton->IsActiveSelf());
}

// Pivot, text alignment and anchor side must change together, or the text would hang from the
// wrong edge of the card. The offset is an inset: +0.1 from the left edge and -0.1 from the right
// both point inward, and centred text needs none.
TEST(TextPopUp, AlignmentPivotsAndAnchorsTheLabel) {
    using engine::TextAlignment;
    struct Case {
        TextAlignment alignment;
        engine::UIPivot pivot;
        engine::UIAnchor::Side side;
        float offset;
    };
    for (const Case c :
         {Case{TextAlignment::Left, engine::UIPivot::Left, engine::UIAnchor::Side::Left, 0.1f},
          Case{TextAlignment::Center, engine::UIPivot::Center, engine::UIAnchor::Side::Center, 0},
          Case{TextAlignment::Right, engine::UIPivot::Right, engine::UIAnchor::Side::Right,
               -0.1f}}) {
        PopUpWorld w;
        TextPopUp& p = w.Text();
        p.SetMessageAlignment(c.alignment);
        p.SetTitleAlignment(c.alignment);
        for (engine::UILabel* label : {p.Message.Get(), p.Title.Get()}) {
            auto* anchor = label->GetSceneObject().GetComponent<engine::UIAnchor>();
            EXPECT_EQ(label->GetPivot(), c.pivot);
            EXPECT_EQ(label->GetAlignment(), c.alignment);
            EXPECT_EQ(anchor->GetSide(), c.side);
            EXPECT_FLOAT_EQ(anchor->GetRelativeOffset().x, c.offset);
        }
    }
    PopUpWorld w;
    TextPopUp& p = w.Text();
    // 3 and -1 lie just outside the alignments on either side, and 2 is just past the two size
    // types. Each setter has to refuse before it stores anything, which the getters confirm below.
    EXPECT_THROW(p.SetMessageAlignment(static_cast<TextAlignment>(3)), std::out_of_range);
    EXPECT_THROW(p.SetTitleAlignment(static_cast<TextAlignment>(-1)), std::out_of_range);
    EXPECT_THROW(p.SetSizeType(static_cast<TextPopupType>(2)), std::out_of_range);
    EXPECT_EQ(p.GetMessageAlignment(), TextAlignment::Center) << "a rejected value changes nothing";
    EXPECT_EQ(p.GetSizeType(), TextPopupType::CenteredPopup);
}

// The card's pixel size comes from its stretch, which needs frames to apply a new share, while the
// message alignment changes within the call. SetSizeType replaces the alignment in force, so a
// caller who wants another one must set it afterwards.
TEST(TextPopUp, SizeTypeSetsTheShareOfTheScreenAndTheMessageAlignment) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    w.world.StepSeconds(1);
    auto* card = p.PopUpWidget.Get();
    EXPECT_EQ(card->GetWidth(), 1440); // 0.75 x 1920
    EXPECT_EQ(card->GetHeight(), 702); // 0.65 x 1080
    p.SetSizeType(TextPopupType::FullScreenPopup);
    // Frames for the stretch to take up the new share. The height comes to 0.94 x 1080 = 1015.2,
    // which gives 1015.
    w.world.StepFrames(2);
    EXPECT_EQ(card->GetWidth(), 1805); // 0.94 x 1920, rounded by the stretch
    EXPECT_EQ(card->GetHeight(), 1015);
    EXPECT_EQ(p.GetMessageAlignment(), engine::TextAlignment::Left);
    p.SetSizeType(TextPopupType::CenteredPopup);
    EXPECT_EQ(p.GetMessageAlignment(), engine::TextAlignment::Center);
}

// Follows one opening through time. The layout stays inactive until the end of the frame, then
// starts about one screen height up, passes its rest, and settles at 0 after roughly three
// quarters of a second, when the veil has reached half opacity.
TEST(TextPopUp, OpensWithASlideFromAboveWhileTheVeilFadesIn) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    EXPECT_FALSE(p.PopUpLayout->IsActiveSelf()) << "hidden until the end of the frame";
    w.world.StepFrames(1);
    EXPECT_TRUE(p.PopUpLayout->IsActiveSelf());
    const float start = PopUpWorld::LayoutY(p);
    // A range rather than exactly 1080, since part of the slide may already have been played when
    // the position is read.
    EXPECT_GT(start, 900); // from just above the screen (1080) downward
    EXPECT_LE(start, 1080);
    EXPECT_LT(p.Background->GetAlpha(), 0.2f);
    w.world.StepSeconds(0.45);
    EXPECT_LT(PopUpWorld::LayoutY(p), 0) << "the back ease overshoots below its rest";
    w.world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(PopUpWorld::LayoutY(p), 0);
    EXPECT_FLOAT_EQ(p.Background->GetAlpha(), 0.5f);
    // The storyboard is a component added for the slide. It has to remove itself at the end, or
    // finished ones would pile up on the popup.
    EXPECT_TRUE(p.GetSceneObject().GetComponent<Storyboard>() == nullptr)
        << "the storyboard is gone";
}

TEST(TextPopUp, CloseSlidesDownThenRunsTheActionOnceAndRaisesClosedEvent) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    w.world.StepSeconds(1);
    // A Ref turns false once its object is destroyed, which a plain reference can't show. It is
    // copied into the action below and tested there before use.
    engine::Ref<TextPopUp> ref(p);
    int completed = 0, closed = 0;
    auto sub = p.ClosedEvent.Subscribe([&] { ++closed; });
    // The action destroys the popup that is running it. Closing must survive that and still raise
    // ClosedEvent, which is why both counters are checked afterwards.
    p.Close([&, ref] {
        ++completed;
        if (ref) w.world.Scene().Destroy(ref->GetSceneObject());
    });
    // After 0.3 seconds the popup is still sliding: the action waits, and the veil is somewhere
    // between its open value of 0.5 and 0. Another 0.4 seconds take it past the end.
    w.world.StepSeconds(0.3);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(p.Background->GetAlpha(), 0.f);
    EXPECT_LT(p.Background->GetAlpha(), 0.5f);
    w.world.StepSeconds(0.4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ref);
}

// Close is called before any frame has passed, while the opening is still waiting for the end of
// the frame. The pending opening must be dropped, or it would lift the layout back to 1080 and
// compete with the closing slide. The layout still becomes active, since the slide out is shown.
TEST(TextPopUp, ClosedInTheFrameItOpensItSlidesOutOnlyOnce) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    int completed = 0;
    p.Close([&] { ++completed; });
    w.world.StepFrames(2);
    EXPECT_TRUE(p.PopUpLayout->IsActiveSelf());
    EXPECT_LT(PopUpWorld::LayoutY(p), 100)
        << "the opening slide (from 1080) does not start after the close";
    w.world.StepSeconds(0.7);
    EXPECT_EQ(completed, 1);
    EXPECT_LT(PopUpWorld::LayoutY(p), -1000) << "below the screen";
}

// A caller relies on the close action to go on, so it may neither get lost when the popup is
// switched off halfway through the slide nor run a second time when the slide would have ended.
TEST(TextPopUp, CloseActionRunsOnceWhenThePopupIsDisabledFirst) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    w.world.StepSeconds(1);
    int completed = 0;
    p.Close([&] { ++completed; });
    w.world.StepFrames(2);
    EXPECT_EQ(completed, 0);
    // Taken while the popup still exists. After the one-second step below, p refers to a destroyed
    // object and only this Ref may be asked.
    engine::Ref<TextPopUp> ref(p);
    p.GetSceneObject().SetActive(false);
    EXPECT_EQ(completed, 1) << "disabling runs the pending action at once";
    w.world.StepSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ref) << "a disabled text popup destroys itself";
}

TEST(TextPopUp, WithoutAnimationCloseIsImmediateAndTheDialogAppearsAfter50ms) {
    PopUpWorld w;
    // A static switch, turned off before the popup is created so that the opening already follows
    // it.
    PopUpBase::SetAnimateOpenClose(false);
    TextPopUp& p = w.Text();
    auto* panel = p.GetSceneObject().GetComponent<engine::UIPanel>();
    // Without a slide the layout is active at once but hidden by alpha. The header has a panel of
    // its own, so both panels have to be set to 0 and later to 1. The 0.1 second step goes well
    // past the 50 ms delay.
    EXPECT_TRUE(p.PopUpLayout->IsActiveSelf());
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(p.HeaderPanel->GetAlpha(), 0);
    w.world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(p.HeaderPanel->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(PopUpWorld::LayoutY(p), 0) << "no slide";
    int completed = 0;
    p.Close([&] { ++completed; });
    // No step lies between Close and this check: the action has run inside the call. The timer
    // that delayed the opening must be gone as well.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(p.GetSceneObject().GetComponent<DispatcherTimer>() == nullptr);
}

// The header is a separate panel, so it needs a depth of its own. Staying one above the popup's
// panel keeps the title in front of the card, for example 41 over 40.
TEST(TextPopUp, DepthGoesToThePanelAndTheHeaderAboveIt) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    p.SetDepth(40);
    EXPECT_EQ(p.GetDepth(), 40);
    EXPECT_EQ(p.GetSceneObject().GetComponent<engine::UIPanel>()->GetDepth(), 40);
    EXPECT_EQ(p.HeaderPanel->GetDepth(), 41);
}

// The template makes the cross 40 x 30. The collider is larger than the picture so that a finger
// can hit it, and it is measured after a second, when the popup has had time to size it.
TEST(TextPopUp, CrossIsHiddenUntilShownAndGetsAWideTouchArea) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    EXPECT_FALSE(p.CrossCancel->IsActiveSelf());
    p.SetCrossCancelVisible(true);
    w.world.StepSeconds(1);
    const engine::Vector3 size = p.CrossCancel->GetComponent<engine::BoxCollider>()->GetSize();
    EXPECT_FLOAT_EQ(size.x, 64); // 1.6 x 40
    EXPECT_FLOAT_EQ(size.y, 45); // 1.5 x 30
}

// Callers must expect null from the factories: for an unset template, for one that holds another
// kind of popup, and for a null template passed in directly.
TEST(PopUpFactories, WithoutATemplateNothingIsMadeAndTheLackIsLogged) {
    PopUpWorld w;
    w.app->PopUpTemplate = nullptr;
    EXPECT_EQ(w.page->CreatePopUp(), nullptr);
    EXPECT_TRUE(w.world.LogContains("no PopUpTemplate"));
    // A template of the wrong kind is refused too, and its copy removed.
    w.app->PopUpTemplate = test::PopUpTestTemplates::Image();
    EXPECT_EQ(w.page->CreatePopUp(), nullptr);
    EXPECT_TRUE(w.world.LogContains("holds no popup of that kind"));
    // The copy was made before its kind could be checked, so it must not stay behind in the page's
    // list.
    EXPECT_TRUE(w.page->PopUps.empty());
    EXPECT_EQ(w.page->CreateSimpleImagePopUp(nullptr), nullptr);
}

TEST(ImagePopUp, OneButtonIsTheYesButtonHalfThePictureWideCentredAtTheBottom) {
    PopUpWorld w;
    auto* p = dynamic_cast<ImagePopUp*>(w.page->CreateImagePopUp());
    ASSERT_NE(p, nullptr);
    // The scale is the smaller of 1728 / 800 = 2.16 and 888 / 400 = 2.22, so the width limits it
    // and the height becomes 864. The single button is then 1728 / 2 = 864 wide and 0.2 x 864 =
    // 172.8 high, cut to 172.
    p->Init(engine::Texture::Create(800, 400), 1);
    w.world.StepSeconds(1);
    // Scaled up to fit 1728 x 888 (the screen less 96-pixel margins): 2.16.
    ASSERT_EQ(p->Message->GetWidth(), 1728);
    ASSERT_EQ(p->Message->GetHeight(), 864);
    EXPECT_TRUE(p->YesButton->IsActiveSelf());
    EXPECT_FALSE(p->CancelButton->IsActiveSelf());
    EXPECT_FALSE(p->LaterButton->IsActiveSelf());
    auto* yes = p->YesButton->GetComponent<engine::UIWidget>();
    EXPECT_EQ(yes->GetWidth(), 864);
    EXPECT_EQ(yes->GetHeight(), 172); // 20 % of the picture
    // Corners 0 and 2 are opposite, so their average is the centre, and corner 0 gives the bottom
    // edge.
    const auto picture = p->Message->GetWorldCorners();
    const auto button = yes->GetWorldCorners();
    EXPECT_NEAR((button[0].x + button[2].x) / 2, (picture[0].x + picture[2].x) / 2, 0.5f)
        << "centred";
    EXPECT_NEAR(button[0].y, picture[0].y, 0.5f) << "on the picture's bottom edge";
}

TEST(ImagePopUp, ButtonsShareThePictureWidthInPriorityOrder) {
    PopUpWorld w;
    auto* p = dynamic_cast<ImagePopUp*>(w.page->CreateImagePopUp());
    ASSERT_NE(p, nullptr);
    // The scale is 1728 / 900 = 1.92, since 888 / 300 = 2.96 would be too wide. That makes the
    // picture 576 high, with three buttons of 1728 / 3 = 576 by 0.2 x 576 = 115.2, cut to 115.
    p->Init(engine::Texture::Create(900, 300)); // three buttons
    w.world.StepSeconds(1);
    // Starts far left of any possible position, so the first button passes and each later one must
    // lie to the right of the one before.
    float lastX = -1e9f;
    for (auto* b : {&p->YesButton, &p->CancelButton, &p->LaterButton}) {
        ASSERT_TRUE((*b)->IsActiveSelf());
        auto* widget = (*b)->GetComponent<engine::UIWidget>();
        EXPECT_EQ(widget->GetWidth(), 576); // the picture is 1728 x 576 on the screen
        EXPECT_EQ(widget->GetHeight(), 115);
        const float x = widget->GetWorldCorners()[0].x;
        EXPECT_GT(x, lastX) << "yes, cancel, later from left to right";
        lastX = x;
    }
    EXPECT_FALSE(p->CloseButton->IsActiveSelf()) << "shown only with ShowCloseButton";
    // Changing the count shares the width out again at once: 1728 / 2 = 864 for each of the two
    // left.
    p->SetButtonsCount(2);
    EXPECT_FALSE(p->LaterButton->IsActiveSelf());
    EXPECT_EQ(p->CancelButton->GetComponent<engine::UIWidget>()->GetWidth(), 864);
}

// The same scale serves both sides, so the picture keeps its proportions. 921.6 / 2000 = 0.4608 is
// smaller than 665.6 / 1000 = 0.6656 and is used, giving 921.6 x 460.8, cut to 921 x 460.
TEST(ImagePopUp, ALargePictureIsScaledUniformlyIntoTheScreenLessTheMargins) {
    PopUpWorld w(1024, 768);
    auto* p = dynamic_cast<ImagePopUp*>(w.page->CreateImagePopUp());
    ASSERT_NE(p, nullptr);
    p->Init(engine::Texture::Create(2000, 1000), 1);
    // margin = 5 % of 1024 = 51.2; room 921.6 x 665.6; scale = 0.4608
    EXPECT_EQ(p->Message->GetWidth(), 921);
    EXPECT_EQ(p->Message->GetHeight(), 460);
    p->SetTexture(nullptr);
    EXPECT_TRUE(w.world.LogContains("no picture"));
    EXPECT_EQ(p->Message->GetWidth(), 921) << "a missing picture changes nothing";
}

// The panel is needed for the slide, so without one the popup falls back to appearing in place.
// Its close action must still run, or a caller waiting for it would be stuck.
TEST(ImagePopUp, WithoutAPanelItLogsAndShowsWithoutSliding) {
    PopUpWorld w;
    w.app->ImagePopUpTemplate = test::PopUpTestTemplates::ImageWithoutPanel();
    auto* p = dynamic_cast<ImagePopUp*>(w.page->CreateImagePopUp());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(w.world.LogContains("needs a UIPanel"));
    w.world.StepFrames(2);
    EXPECT_TRUE(p->Message->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(p->Message->GetTransform().GetLocalPosition().y, 0);
    int completed = 0;
    p->Close([&] { ++completed; });
    EXPECT_EQ(completed, 1) << "nothing slides, so it closes at once";
}

// In this popup the picture itself moves, carrying its buttons as children, while the veil only
// fades. Two frames in it is still far above its rest.
TEST(ImagePopUp, TheVeilAndThePictureSlideTogether) {
    PopUpWorld w;
    auto* p = dynamic_cast<ImagePopUp*>(w.page->CreateImagePopUp());
    ASSERT_NE(p, nullptr);
    p->Init(engine::Texture::Create(400, 300), 2);
    w.world.StepFrames(2);
    EXPECT_GT(p->Message->GetTransform().GetLocalPosition().y, 500);
    w.world.StepSeconds(1);
    EXPECT_FLOAT_EQ(p->Message->GetTransform().GetLocalPosition().y, 0);
    EXPECT_FLOAT_EQ(p->Background->GetAlpha(), 0.5f);
}

TEST(InputPopUp, CannotBeConfirmedWhileTheFieldIsEmpty) {
    PopUpWorld w;
    auto* p = dynamic_cast<InputPopUp*>(w.page->CreateInputPopUp());
    ASSERT_NE(p, nullptr);
    p->BlockOkButtonIfEmpty = true;
    p->SetButtonsCount(1, true);
    // A placeholder is not input: with "Name" shown in the field, OK must still refuse the tap.
    p->SetPlaceholder("Name");
    int confirmed = 0;
    auto sub = p->OkButton->GetComponent<UIButtonSimpleBase>()->Click.Subscribe(
        [&](UIButtonSimpleBase*, const engine::EventArgs&) { ++confirmed; });
    w.world.StepSeconds(1);
    auto* ok = p->OkButton->GetComponent<engine::UIWidget>();
    // The stretch has given the button its final size during the second above. The collider is
    // fitted to it now, so that a refused tap is due to the block and not to a miss.
    p->OkButton->GetComponent<engine::BoxCollider>()->ResizeToWidget();
    const auto c = ok->GetWorldCorners();
    // The tap goes to screen pixels (origin bottom-left); the toolkit's world is centred.
    const engine::Vector2 tap{(c[0].x + c[2].x) / 2 + 960, (c[0].y + c[2].y) / 2 + 540};
    w.world.Tap(tap);
    EXPECT_EQ(confirmed, 0) << "empty: the OK button does not take the tap";
    EXPECT_EQ(p->Input->GetPlaceholder(), "Name");
    p->Input->SetValue("Ada");
    // The block follows the field's content, so a frame passes between changing the text and
    // tapping.
    w.world.StepFrames(1);
    EXPECT_EQ(p->GetInputText(), "Ada");
    w.world.Tap(tap);
    EXPECT_EQ(confirmed, 1);
    p->Input->SetValue("");
    w.world.StepFrames(1);
    w.world.Tap(tap);
    EXPECT_EQ(confirmed, 1) << "emptied again: blocked again";
}

TEST(InputPopUp, TheFieldTakesTheMessageFontSizeAndTheVeilFollowsTheProgressItself) {
    PopUpWorld w;
    auto* p = dynamic_cast<InputPopUp*>(w.page->CreateInputPopUp());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Input->GetHideInput()) << "the keyboard shows no input line of its own";
    w.world.StepSeconds(1);
    // 40 is the font size that the template gives the message label. The field's own label is
    // never given a size there, so the popup must have copied it.
    EXPECT_EQ(p->Input->GetLabel()->GetFontSize(), 40);
    // The other popups stop their veil at 0.5, while this one goes all the way to 1.
    EXPECT_FLOAT_EQ(p->Background->GetAlpha(), 1);
}

TEST(SimpleImagePopUp, ClosingDisablesItsButtonsAndTheVeilKeepsItsColour) {
    PopUpWorld w;
    // This factory takes its template as an argument instead of reading it from the application,
    // so the test holds on to it here.
    auto templ = test::PopUpTestTemplates::SimpleImage();
    auto* p = dynamic_cast<SimpleImagePopUp*>(w.page->CreateSimpleImagePopUp(templ.get()));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.page->PopUps.size(), 1u);
    w.world.StepFrames(2);
    EXPECT_GT(p->PopUpWidget->GetTransform().GetLocalPosition().y, 500)
        << "the card slides in from above";
    w.world.StepSeconds(1);
    // Red 0.2 and blue 0.4 come from the template. The fade may change only the alpha, which began
    // at 0.
    const engine::Color veil = p->Background->GetColor();
    EXPECT_FLOAT_EQ(veil.a, 0.5f);
    EXPECT_FLOAT_EQ(veil.r, 0.2f);
    EXPECT_FLOAT_EQ(veil.b, 0.4f);
    int completed = 0;
    p->Close([&] { ++completed; });
    // The buttons are of different types, so they are cast to their common base to fit one list.
    // The colliders must be off as soon as Close returns, or a second tap during the slide would
    // count as another answer.
    for (engine::Component* b : {static_cast<engine::Component*>(p->YesButton.Get()),
                                 static_cast<engine::Component*>(p->LaterButton.Get()),
                                 static_cast<engine::Component*>(p->CancelButton.Get()),
                                 static_cast<engine::Component*>(p->CancelCrossButton.Get())})
        EXPECT_FALSE(b->GetSceneObject().GetComponent<engine::BoxCollider>()->IsEnabled());
    w.world.StepSeconds(0.3);
    EXPECT_LT(p->PopUpWidget->GetTransform().GetLocalPosition().y, 0);
    EXPECT_EQ(completed, 0);
    w.world.StepSeconds(0.4);
    EXPECT_EQ(completed, 1);
}

namespace {
// A notification source that shows a real text popup on the page and reports its close.
class PopUpSource final : public NotifyHelperBase {
public:
    PopUpSource(PageBase& page, std::string title, int priority, NotifyStatus status)
        : _page(page), _title(title) {
        // Both fields belong to the base class, so they can't be set in the initialiser list.
        Priority = priority;
        Status = status;
    }
    bool ShowPopUp() override {
        TextPopUpBase* popup = _page.CreatePopUp();
        // False means that nothing is on screen, so no close will ever be reported and the show
        // isn't counted.
        if (!popup) return false;
        popup->SetTitle(_title);
        // The handler captures this, so the subscription is kept in the source itself.
        _closed = popup->ClosedEvent.Subscribe([this] { OnPopUpClosedEvent(); });
        ++shown;
        return true;
    }
    bool NeedShowPopUp() const override { return true; }
    void UnloadResourcesIfNotShown() override { ++unloaded; }
    int shown = 0;
    int unloaded = 0;

private:
    PageBase& _page;
    std::string _title;
    engine::Subscription _closed;
};

// Takes the last entry of the page's list as the newest popup. The result is null when the list is
// empty or that popup is of another kind.
TextPopUp* Newest(PageBase& page) {
    return page.PopUps.empty() ? nullptr : dynamic_cast<TextPopUp*>(page.PopUps.back().Get());
}
} // namespace

TEST(NotifyQueue, MovesOnWhenARealPopupHasClosed) {
    PopUpWorld w;
    NotifyManager manager;
    auto required = std::make_shared<PopUpSource>(*w.page, "Required", 50, NotifyStatus::Required);
    auto optional = std::make_shared<PopUpSource>(*w.page, "Optional", 20, NotifyStatus::Optional);
    auto another = std::make_shared<PopUpSource>(*w.page, "Another", 10, NotifyStatus::Optional);
    // Listed out of order on purpose: the required one with priority 50 comes first although it
    // stands second.
    manager.Notifies = {optional, required, another};
    manager.Init();
    manager.ShowPopUps();
    ASSERT_EQ(w.page->PopUps.size(), 1u);
    EXPECT_EQ(Newest(*w.page)->Title->GetText(), "Required");
    EXPECT_TRUE(NotifyManager::PopUpIsShowing());
    w.world.StepSeconds(1);

    // The child closes it (back): the slide runs, the popup goes, the next one comes.
    EntryPointBase::NavigationController->GoBack();
    // The slide out is still running after 0.3 seconds, so the queue must wait. Half a second more
    // takes it past the end, and the next popup is created.
    w.world.StepSeconds(0.3);
    EXPECT_EQ(optional->shown, 0) << "not before the first one is gone";
    w.world.StepSeconds(0.5);
    ASSERT_EQ(optional->shown, 1);
    ASSERT_NE(Newest(*w.page), nullptr);
    EXPECT_EQ(Newest(*w.page)->Title->GetText(), "Optional");
    EXPECT_TRUE(NotifyManager::PopUpIsShowing());
    // Lets the second popup finish opening before it is closed in turn.
    w.world.StepSeconds(1);

    EntryPointBase::NavigationController->GoBack();
    w.world.StepSeconds(1);
    EXPECT_FALSE(NotifyManager::PopUpIsShowing());
    EXPECT_EQ(another->shown, 0) << "one optional popup in a row";
    // The source that is passed over is told to release what it holds, and exactly once.
    EXPECT_EQ(another->unloaded, 1);
    EXPECT_TRUE(w.page->PopUps.empty());
}
