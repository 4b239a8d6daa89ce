/*
 * Feeds synthetic touches and mouse events through whole frames and checks which objects are told
 * what, and in which order. Button makes a widget with a collider and a Recorder; the recorders
 * append to one shared list, so a single comparison covers the order across objects as well as
 * within one. Tests place pointers in UI coordinates, which view.Screen converts for the input
 * event, and clear the list between scenarios.
 */
#include "../render/Offscreen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Writes down every toolkit event it receives.
struct Recorder : Component, UIEventHandler {
    // Not owned. It must be set before the first event arrives, because Note uses it unchecked;
    // Button does so when it adds the component.
    std::vector<std::string>* events = nullptr;
    void Note(const std::string& what) { events->push_back(GetName() + ":" + what); }
    void OnPress(bool down) override { Note(down ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    // The cast drops fractions towards zero, so the expected strings hold whole units. The amount
    // is the movement since the pointer's previous event, with y upwards.
    void OnDrag(Vector2 d) override {
        Note("drag " + std::to_string(static_cast<int>(d.x)) + "," +
             std::to_string(static_cast<int>(d.y)));
    }
    void OnDragOut() override { Note("out"); }
    void OnDragOver() override { Note("over"); }
    void OnHover(bool over) override { Note(over ? "hover" : "unhover"); }
};

using T = InputEvent::Type;

struct PointerDispatch : ::testing::Test {
    PointerDispatch() {
        root = &view.scene.CreateObject("root");
        root->AddComponent<UIRoot>();
        root->AddComponent<UICamera>();
        panel = &root->AddComponent<UIPanel>();
    }
    // A 60 x 60 button centred at (x, y) of the given depth.
    SceneObject& Button(const char* name, float x, float y, int depth = 0,
                        SceneObject* parent = nullptr) {
        // Without a parent the button hangs under the root and its panel. The position is local,
        // so under another parent x and y count from that parent.
        SceneObject& o =
            view.scene.CreateObject(name, parent ? &parent->GetTransform() : &root->GetTransform());
        o.GetTransform().SetLocalPosition({x, y, 0});
        auto& w = o.AddComponent<UIWidget>();
        w.SetDimensions(60, 60);
        w.SetDepth(depth);
        // Comes after SetDimensions so that the collider takes the 60 x 60 size: a button at x =
        // -50 is hit from -80 to -20.
        o.AddComponent<BoxCollider>().ResizeToWidget();
        o.AddComponent<Recorder>().events = &events;
        return o;
    }
    InputEvent Finger(T type, int id, float x, float y) const {
        return InputEvent::Finger(type, id, view.Screen(x, y));
    }
    InputEvent Mouse(T type, float x, float y) const {
        return InputEvent::Mouse(type, view.Screen(x, y));
    }

    Offscreen view;
    SceneObject* root = nullptr;
    UIPanel* panel = nullptr;
    std::vector<std::string> events;
};

TEST_F(PointerDispatch, ClickOnlyWhenReleasedOverThePressedObject) {
    Button("a", -50, 0);
    Button("b", 50, 0);
    view.Step(); // lay out once
    view.Step({Finger(T::FingerDown, 0, -50, 0)});
    // The finger lifts 5 units higher with no move event before it, so the lift itself must yield
    // the drag, ahead of the release. It is still over the button, hence the click.
    view.Step({Finger(T::FingerUp, 0, -50, 5)});
    EXPECT_EQ(events, (std::vector<std::string>{"a:press", "a:drag 0,5", "a:release", "a:click"}));

    events.clear();
    view.Step({Finger(T::FingerDown, 0, -50, 0)});
    view.Step({Finger(T::FingerMove, 0, 50, 0)});
    view.Step({Finger(T::FingerUp, 0, 50, 0)});
    // The release goes to the pressed object, wherever it happens, and nothing is clicked.
    EXPECT_EQ(events, (std::vector<std::string>{"a:press", "a:drag 100,0", "a:out", "a:release"}));

    events.clear();
    view.Step({Finger(T::FingerDown, 0, -50, 0)});
    view.Step({Finger(T::FingerMove, 0, 50, 0)});
    // Back at -45, inside a's -80..-20, the press counts as a click again. The drag is -45 - 50 =
    // -95.
    view.Step({Finger(T::FingerMove, 0, -45, 0)});
    view.Step({Finger(T::FingerUp, 0, -45, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"a:press", "a:drag 100,0", "a:out", "a:drag -95,0",
                                                "a:over", "a:release", "a:click"}));
}

TEST_F(PointerDispatch, TwoFingersPressTwoButtonsAtOnce) {
    Button("a", -50, 0);
    Button("b", 50, 0);
    view.Step();
    // Both touches land in the same frame, and each id must keep its own pressed object. They lift
    // in the opposite order to show that neither release disturbs the other.
    view.Step({Finger(T::FingerDown, 0, -50, 0), Finger(T::FingerDown, 1, 50, 0)});
    view.Step({Finger(T::FingerUp, 1, 50, 0)});
    view.Step({Finger(T::FingerUp, 0, -50, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"a:press", "b:press", "b:release", "b:click",
                                                "a:release", "a:click"}));
}

TEST_F(PointerDispatch, TopmostWinsAndDisabledOrClippedCollidersAreSkipped) {
    SceneObject& low = Button("low", 0, 0, 0);
    SceneObject& high = Button("high", 10, 0, 5);
    view.Step();
    // x = 5 lies in both buttons, low spanning -30..30 and high -20..40, so depth decides.
    view.Step({Finger(T::FingerDown, 0, 5, 0)});
    view.Step({Finger(T::FingerUp, 0, 5, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"high:press", "high:release", "high:click"}));

    events.clear();
    high.GetComponent<BoxCollider>()->SetEnabled(false);
    view.Step({Finger(T::FingerDown, 0, 5, 0)});
    view.Step({Finger(T::FingerUp, 0, 5, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"low:press", "low:release", "low:click"}));

    // A button scrolled out of its clipping panel cannot be hit where it is not seen.
    events.clear();
    SceneObject& list = view.scene.CreateObject("list", &root->GetTransform());
    auto& clip = list.AddComponent<UIPanel>();
    clip.SetDepth(1);
    clip.SetClipping(UIClipping::HardClip);
    clip.SetBaseClipRegion({0, -60}, {200, 40}); // y -80..-40
    Button("hidden", 0, -20, 0, &list);          // y -50..10: mostly outside
    view.Step();
    // y = -5 is inside both hidden and low but above the clip's edge at -40, so the press falls
    // through to low.
    view.Step({Finger(T::FingerDown, 0, 0, -5)});
    view.Step({Finger(T::FingerUp, 0, 0, -5)});
    EXPECT_EQ(events, (std::vector<std::string>{"low:press", "low:release", "low:click"}));
    events.clear();
    // y = -45 is in the visible strip of hidden, -50..-40, and below low, which ends at -30.
    view.Step({Finger(T::FingerDown, 0, 0, -45)});
    view.Step({Finger(T::FingerUp, 0, 0, -45)});
    EXPECT_EQ(events, (std::vector<std::string>{"hidden:press", "hidden:release", "hidden:click"}));
    (void)low;
}

TEST_F(PointerDispatch, MouseHoversPressesAndClicks) {
    Button("a", -50, 0);
    view.Step();
    view.Step({Mouse(T::MouseMove, -50, 0)});
    view.Step({Mouse(T::MouseDown, -50, 0)});
    view.Step({Mouse(T::MouseUp, -50, 0)});
    // Leaves the button, which ends at x = -20. Press and release happened at one spot, so no drag
    // is expected.
    view.Step({Mouse(T::MouseMove, 50, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"a:hover", "a:press", "a:release", "a:click",
                                                "a:unhover"}));
}

TEST_F(PointerDispatch, CanceledTouchOrDestroyedTargetGivesNoClick) {
    SceneObject& a = Button("a", -50, 0);
    view.Step();
    view.Step({Finger(T::FingerDown, 0, -50, 0)});
    // The finger is still over the button, so only the cancel explains the absent click.
    view.Step({Finger(T::FingerCancel, 0, -50, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"a:press", "a:release"}));

    events.clear();
    view.Step({Finger(T::FingerDown, 0, -50, 0)});
    view.scene.Destroy(a);
    // Runs a frame between the destruction and the lift, so the finger comes up with its pressed
    // object gone. Neither release nor click may be recorded, and a must not be used from here on.
    view.Step();
    view.Step({Finger(T::FingerUp, 0, -50, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"a:press"}));
}

} // namespace
} // namespace engine::test
