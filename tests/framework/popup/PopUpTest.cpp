#include "engine/render/Texture.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITexture.h"
#include "framework/animations/Storyboard.h"
#include "framework/application/ApplicationBase.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/popup/ImagePopUp.h"
#include "framework/popup/InputPopUp.h"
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
    void Awake() override {
        Current = this;
        ApplicationBase::Awake();
    }
};

// An application with one page and the bare popup templates, on a screen of the given size.
struct PopUpWorld {
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    TestApplication* app = nullptr;
    PageBase* page = nullptr;

    explicit PopUpWorld(int width = 1920, int height = 1080) {
        EntryPointBase::ResetRegistry();
        engine::Scene& scene = world.Scene();
        scene.GetScreen().SetSize(width, height);
        engine::SceneObject& ui = scene.CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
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

    TextPopUp& Text() {
        auto* popup = dynamic_cast<TextPopUp*>(page->CreatePopUp());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static float LayoutY(TextPopUpBase& popup) {
        return popup.PopUpLayout->GetTransform().GetLocalPosition().y;
    }
};

int FontSize(const engine::Ref<engine::UILabel>& label) {
    return label->GetFontSize();
}

} // namespace

TEST(TextPopUp, FontSizesFollowTheScreenHeight) {
    struct Case {
        int width, height;
        int title, message, cancel, later, ok;
    };
    // unit = k x height / 20, k = 0.055 landscape, 0.04 portrait; size = floor(unit x factor)
    for (const Case c : {Case{1920, 1080, 59, 56, 53, 59, 59}, Case{1080, 1920, 76, 72, 69, 76, 76},
                         Case{1024, 768, 42, 40, 38, 42, 42}}) {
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

TEST(TextPopUp, SettingAButtonFactorRecomputesTheSizes) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    p.SetOkFontSize(10);
    p.SetMessageFontSize(30);
    EXPECT_EQ(FontSize(p.OkButtonLable), 29); // 2.97 x 10
    EXPECT_EQ(FontSize(p.Message), 89);       // 2.97 x 30
}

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
        if (c.count == 3) {
            EXPECT_FLOAT_EQ(offset(p.LaterButton).x, 0);
            EXPECT_FLOAT_EQ(size(p.LaterButton).x, 0.225f);
        }
    }
    // One button: OK alone, in the middle, wherever the three-button layout had put it.
    PopUpWorld w;
    TextPopUp& p = w.Text();
    p.SetButtonsCount(3, true);
    p.SetButtonsCount(1, true);
    EXPECT_FALSE(p.LaterButton->IsActiveSelf());
    EXPECT_FALSE(p.CancelButton->IsActiveSelf());
    EXPECT_TRUE(p.OkButton->IsActiveSelf());
    EXPECT_FLOAT_EQ(p.OkButton->GetComponent<engine::UIAnchor>()->GetRelativeOffset().x, 0);
    // A count out of range is logged and clamped.
    p.SetButtonsCount(7, true);
    EXPECT_TRUE(w.world.LogContains("1 to 3 buttons"));
    EXPECT_TRUE(p.LaterButton->IsActiveSelf());
}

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
    EXPECT_THROW(p.SetMessageAlignment(static_cast<TextAlignment>(3)), std::out_of_range);
    EXPECT_THROW(p.SetTitleAlignment(static_cast<TextAlignment>(-1)), std::out_of_range);
    EXPECT_THROW(p.SetSizeType(static_cast<TextPopupType>(2)), std::out_of_range);
    EXPECT_EQ(p.GetMessageAlignment(), TextAlignment::Center) << "a rejected value changes nothing";
    EXPECT_EQ(p.GetSizeType(), TextPopupType::CenteredPopup);
}

TEST(TextPopUp, SizeTypeSetsTheShareOfTheScreenAndTheMessageAlignment) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    w.world.StepSeconds(1);
    auto* card = p.PopUpWidget.Get();
    EXPECT_EQ(card->GetWidth(), 1440); // 0.75 x 1920
    EXPECT_EQ(card->GetHeight(), 702); // 0.65 x 1080
    p.SetSizeType(TextPopupType::FullScreenPopup);
    w.world.StepFrames(2);
    EXPECT_EQ(card->GetWidth(), 1805); // 0.94 x 1920, rounded by the stretch
    EXPECT_EQ(card->GetHeight(), 1015);
    EXPECT_EQ(p.GetMessageAlignment(), engine::TextAlignment::Left);
    p.SetSizeType(TextPopupType::CenteredPopup);
    EXPECT_EQ(p.GetMessageAlignment(), engine::TextAlignment::Center);
}

TEST(TextPopUp, OpensWithASlideFromAboveWhileTheVeilFadesIn) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    EXPECT_FALSE(p.PopUpLayout->IsActiveSelf()) << "hidden until the end of the frame";
    w.world.StepFrames(1);
    EXPECT_TRUE(p.PopUpLayout->IsActiveSelf());
    const float start = PopUpWorld::LayoutY(p);
    EXPECT_GT(start, 900); // from just above the screen (1080) downward
    EXPECT_LE(start, 1080);
    EXPECT_LT(p.Background->GetAlpha(), 0.2f);
    w.world.StepSeconds(0.45);
    EXPECT_LT(PopUpWorld::LayoutY(p), 0) << "the back ease overshoots below its rest";
    w.world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(PopUpWorld::LayoutY(p), 0);
    EXPECT_FLOAT_EQ(p.Background->GetAlpha(), 0.5f);
    EXPECT_TRUE(p.GetSceneObject().GetComponent<Storyboard>() == nullptr)
        << "the storyboard is gone";
}

TEST(TextPopUp, CloseSlidesDownThenRunsTheActionOnceAndRaisesClosedEvent) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    w.world.StepSeconds(1);
    engine::Ref<TextPopUp> ref(p);
    int completed = 0, closed = 0;
    auto sub = p.ClosedEvent.Subscribe([&] { ++closed; });
    p.Close([&, ref] {
        ++completed;
        if (ref) w.world.Scene().Destroy(ref->GetSceneObject());
    });
    w.world.StepSeconds(0.3);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(p.Background->GetAlpha(), 0.f);
    EXPECT_LT(p.Background->GetAlpha(), 0.5f);
    w.world.StepSeconds(0.4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ref);
}

TEST(TextPopUp, CloseActionRunsOnceWhenThePopupIsDisabledFirst) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    w.world.StepSeconds(1);
    int completed = 0;
    p.Close([&] { ++completed; });
    w.world.StepFrames(2);
    EXPECT_EQ(completed, 0);
    engine::Ref<TextPopUp> ref(p);
    p.GetSceneObject().SetActive(false);
    EXPECT_EQ(completed, 1) << "disabling runs the pending action at once";
    w.world.StepSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ref) << "a disabled text popup destroys itself";
}

TEST(TextPopUp, WithoutAnimationCloseIsImmediateAndTheDialogAppearsAfter50ms) {
    PopUpWorld w;
    PopUpBase::SetAnimateOpenClose(false);
    TextPopUp& p = w.Text();
    auto* panel = p.GetSceneObject().GetComponent<engine::UIPanel>();
    EXPECT_TRUE(p.PopUpLayout->IsActiveSelf());
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(p.HeaderPanel->GetAlpha(), 0);
    w.world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(p.HeaderPanel->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(PopUpWorld::LayoutY(p), 0) << "no slide";
    int completed = 0;
    p.Close([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(p.GetSceneObject().GetComponent<DispatcherTimer>() == nullptr);
}

TEST(TextPopUp, DepthGoesToThePanelAndTheHeaderAboveIt) {
    PopUpWorld w;
    TextPopUp& p = w.Text();
    p.SetDepth(40);
    EXPECT_EQ(p.GetDepth(), 40);
    EXPECT_EQ(p.GetSceneObject().GetComponent<engine::UIPanel>()->GetDepth(), 40);
    EXPECT_EQ(p.HeaderPanel->GetDepth(), 41);
}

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

TEST(PopUpFactories, WithoutATemplateNothingIsMadeAndTheLackIsLogged) {
    PopUpWorld w;
    w.app->PopUpTemplate = nullptr;
    EXPECT_EQ(w.page->CreatePopUp(), nullptr);
    EXPECT_TRUE(w.world.LogContains("no PopUpTemplate"));
    // A template of the wrong kind is refused too, and its copy removed.
    w.app->PopUpTemplate = test::PopUpTestTemplates::Image();
    EXPECT_EQ(w.page->CreatePopUp(), nullptr);
    EXPECT_TRUE(w.world.LogContains("holds no popup of that kind"));
    EXPECT_TRUE(w.page->PopUps.empty());
    EXPECT_EQ(w.page->CreateSimpleImagePopUp(nullptr), nullptr);
}
