/*
 * Feeds touch and mouse events into the pointer reporter frame by frame and checks the lists it
 * raises. The first tests use a reporter with a fixed rectangle and write every raised list as a
 * short string, so that a whole gesture reads as a table of frames. The later tests use the
 * reporter that takes its area from a clipping panel, and check its edges and what happens without
 * such a panel. In the tables each step continues from the state left by the one before, so rows
 * can't be reordered or removed alone.
 */
#include "framework/input/PointerManipulationReporterBase.h"

#include "engine/core/Scene.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvanta;
using engine::InputEvent;
using T = engine::InputEvent::Type;

namespace {
// The area is the open rectangle (100, 100) - (300, 300).
class RectReporter final : public PointerManipulationReporterBase {
protected:
    bool IsPointInner(engine::Vector3 p) const override { return p.x > 100 && p.x < 300 && p.y > 100 && p.y < 300; }
};

// Holds a scene with one reporter and writes each list it raises as text. "M0@150/100" means Move,
// pointer 0, at x 150, x delta 100; pointers are parted by spaces. Only x is written, so the
// scenarios move along x.
struct World {
    test::TestWorld world;
    engine::Scene& scene = world.Scene();
    engine::Log& log = world.Log();
    RectReporter* reporter = nullptr;
    std::vector<std::string> reports; // one string per raised event
    engine::Subscription sub;

    World() {
        reporter = &scene.CreateObject("DragArea").AddComponent<RectReporter>();
        sub = reporter->Manipulated.Subscribe([this](PointerManipulationReporterBase*, const std::vector<Pointer>& list) {
            std::string s;
            for (const Pointer& p : list) {
                if (!s.empty()) s += ' ';
                const char* a = p.Action() == PointerActionEnum::Down ? "D" : p.Action() == PointerActionEnum::Up ? "U" : "M";
                // The casts drop fractions, so the tables use whole coordinates.
                s += a + std::to_string(p.Id()) + "@" + std::to_string(static_cast<int>(p.Position().x)) + "/" +
                     std::to_string(static_cast<int>(p.Delta().x));
            }
            // An empty list is a report of its own and becomes "-", which keeps it apart from the
            // "" that Frame returns when no event was raised.
            reports.push_back(s.empty() ? "-" : s);
        });
    }
    // One frame with these events; returns what was reported in it ("" when nothing).
    std::string Frame(std::vector<InputEvent> events = {}) {
        const std::size_t before = reports.size();
        scene.Step(1.0 / 60, events);
        return reports.size() == before ? "" : reports.back();
    }
};

// The default y of 200 lies inside the area, so x alone decides whether a pointer is in or out.
InputEvent Finger(T t, int id, float x, float y = 200) { return InputEvent::Finger(t, id, {x, y}); }
InputEvent Mouse(T t, float x, float y = 200) { return InputEvent::Mouse(t, {x, y}); }
} // namespace

// A finger is listed only while inside. Sliding in gives Move and sliding out gives no Up, so a
// listener can't count on a Down and Up pair for every finger. The delta is taken from the
// finger's last position even if that was outside: 150 - 50 = 100.
TEST(PointerManipulationReporter, TouchScenarios) {
    World w;
    w.Frame(); // the component starts
    struct Step {
        std::vector<InputEvent> events;
        std::string expected;
    };
    const Step steps[] = {
        {{}, ""},                                        // nothing after enabling
        {{Finger(T::FingerDown, 0, 50)}, ""},            // outside: not reported
        {{Finger(T::FingerMove, 0, 150)}, "M0@150/100"}, // slides in: Move, never Down
        {{}, "M0@150/0"},                                // stationary: Move every frame
        {{Finger(T::FingerDown, 1, 200)}, "M0@150/0 D1@200/0"},
        {{Finger(T::FingerMove, 0, 350)}, "M1@200/0"}, // slid out: no longer listed
        {{Finger(T::FingerUp, 0, 350)}, "M1@200/0"}, // lifted outside: simply gone
        {{Finger(T::FingerUp, 1, 210)}, "U1@210/10"},
        {{}, "-"}, // exactly one empty list after the last pointer
        {{}, ""},
        {{Finger(T::FingerDown, 2, 100)}, ""}, // on the border: outside
    };
    // Runs one frame for each row, including rows without events, because a resting finger and the
    // closing empty list show up only in such frames.
    for (std::size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(w.Frame(steps[i].events), steps[i].expected) << "step " << i;
}

// The mouse, with id -1, behaves otherwise than a finger: entering while held gives Down and
// leaving gives Up, so each stay inside is a complete press. Down and Up carry a delta of 0 here,
// even for the release at 210 after a report at 200.
TEST(PointerManipulationReporter, MouseScenarios) {
    World w;
    w.Frame();
    struct Step {
        std::vector<InputEvent> events;
        std::string expected;
    };
    const Step steps[] = {
        {{Mouse(T::MouseDown, 50)}, ""},                   // pressed outside
        {{Mouse(T::MouseMove, 150)}, "D-1@150/0"},         // dragged in: Down at the first frame inside
        {{Mouse(T::MouseMove, 170)}, "M-1@170/20"},        // delta from the last report
        {{Mouse(T::MouseMove, 400)}, "U-1@400/0"},         // dragged out: Up at the outside position
        {{Mouse(T::MouseMove, 420)}, "-"},                 // then the single empty list
        {{Mouse(T::MouseMove, 200)}, "D-1@200/0"},         // back in while held: a new Down
        {{Mouse(T::MouseUp, 210)}, "U-1@210/0"},           // release: Up with no delta
        {{}, "-"},
        {{}, ""},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(w.Frame(steps[i].events), steps[i].expected) << "step " << i;
}

// Both are pressed inside in the same frame and only the finger is listed. The mouse must stay
// hidden through the frame of the finger's Up as well, and no empty list comes between that Up and
// the mouse's Down.
TEST(PointerManipulationReporter, ATouchInsideHidesTheMouse) {
    World w;
    w.Frame();
    EXPECT_EQ(w.Frame({Mouse(T::MouseDown, 150), Finger(T::FingerDown, 3, 250)}), "D3@250/0");
    EXPECT_EQ(w.Frame({Finger(T::FingerUp, 3, 250)}), "U3@250/0");
    // With the finger gone the held mouse shows up as a fresh Down.
    EXPECT_EQ(w.Frame(), "D-1@150/0");
}

#include "framework/input/PointerManipulationReporter.h"

#include "engine/ui/UIPanel.h"

TEST(PointerManipulationReporter, TheAreaIsTheClippingPanelsRectangleOnScreen) {
    // Loading is deferred so that the screen has its size before the scene starts.
    test::TestWorld world(test::TestWorld::Loading::Deferred);
    engine::Scene& scene = world.Scene();
    scene.GetScreen().SetSize(1000, 800);
    scene.Load();
    engine::SceneObject& panelObject = scene.CreateObject("DragPanel");
    panelObject.GetTransform().SetLocalPosition({50, -20, 0});
    auto& panel = panelObject.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIClipping::HardClip);
    panel.SetBaseClipRegion({10, 0}, {200, 100});
    engine::SceneObject& area = scene.CreateObject("Reporter", &panelObject.GetTransform());
    auto& reporter = area.AddComponent<PointerManipulationReporter>();
    int reports = 0;
    std::vector<Pointer> last;
    auto sub = reporter.Manipulated.Subscribe([&](PointerManipulationReporterBase*, const std::vector<Pointer>& l) {
        ++reports;
        // Copied, because it is read after the frame in which the event was raised.
        last = l;
    });
    // Lets the reporter start before the first finger arrives.
    scene.Step(1.0 / 60);
    // left = 10 + (1000 - 200) / 2 + 50 = 460, bottom = 0 + (800 - 100) / 2 - 20 = 330.
    struct Case {
        float x, y;
        bool inside;
    };
    // The right edge is 460 + 200 = 660 and the top is 330 + 100 = 430. A point one pixel inside a
    // corner counts, while a point on any of the four edges does not.
    const Case cases[] = {{461, 331, true}, {460, 331, false}, {659, 429, true}, {660, 400, false}, {500, 330, false},
                          {500, 430, false}};
    int finger = 0;
    for (const auto& c : cases) {
        // Emptied first, so a list from the case before can't pass for a report of this one. The
        // new finger id for each case serves the same end.
        last.clear();
        const engine::InputEvent down = engine::InputEvent::Finger(T::FingerDown, finger, {c.x, c.y});
        scene.Step(1.0 / 60, std::span(&down, 1));
        const bool reported = !last.empty() && last[0].Id() == finger;
        EXPECT_EQ(reported, c.inside) << c.x << "," << c.y;
        const engine::InputEvent up = engine::InputEvent::Finger(T::FingerUp, finger, {c.x, c.y});
        scene.Step(1.0 / 60, std::span(&up, 1));
        // One more frame after the lift lets the closing empty list go out before the next case
        // begins.
        scene.Step(1.0 / 60);
        ++finger;
    }
    EXPECT_GT(reports, 0);
}

// Covers two ways of having no area: no panel above the reporter at all, and a panel that does not
// clip. Both must stay silent for a finger that is down and leave a message in the log.
TEST(PointerManipulationReporter, WithoutAClippingPanelNothingIsReported) {
    test::TestWorld world(test::TestWorld::Loading::Deferred);
    engine::Scene& scene = world.Scene();
    engine::Log& log = world.Log();
    scene.Load();
    auto& lonely = scene.CreateObject("Lonely").AddComponent<PointerManipulationReporter>();
    engine::SceneObject& open = scene.CreateObject("OpenPanel");
    open.AddComponent<engine::UIPanel>();
    auto& unclipped = scene.CreateObject("Reporter", &open.GetTransform()).AddComponent<PointerManipulationReporter>();
    int reports = 0;
    auto s1 = lonely.Manipulated.Subscribe([&](auto*, const auto&) { ++reports; });
    auto s2 = unclipped.Manipulated.Subscribe([&](auto*, const auto&) { ++reports; });
    const engine::InputEvent down = engine::InputEvent::Finger(T::FingerDown, 0, {960, 540});
    scene.Step(1.0 / 60, std::span(&down, 1));
    scene.Step(1.0 / 60);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(log.Contains("Can not find drag and drop panel."));
    EXPECT_TRUE(log.Contains("must clip"));
}
