// Awake / OnEnable inside the call, Start deferred, execution order, subtree disable,
// nothing ticking while inactive, focus and pause delivery.
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "tests/support/LifecycleProbe.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test::LifecycleProbe;
using test::TestWorld;
using Hook = LifecycleProbe::Hook;
using Journal = std::vector<std::string>;

// A component whose Start reads what the caller set after creating it.
class Configurable final : public engine::Component {
public:
    int setting = 0;
    // Starts at -1 so that a hook that has not run can be told from one that read the default
    // setting of 0.
    int seenAtAwake = -1;
    int seenAtStart = -1;

protected:
    // Runs inside AddComponent on an active object, before the caller has the reference, so it can
    // only see the default.
    void Awake() override { seenAtAwake = setting; }
    void Start() override { seenAtStart = setting; }
};

TEST(Lifecycle, AddComponentAwakesAndEnablesInsideTheCallAndStartsAtTheNextPendingStartPoint) {
    Journal journal;
    TestWorld world;
    auto& obj = world.Scene().CreateObject("Obj");
    auto& probe = obj.AddComponent<LifecycleProbe>(journal, "p");
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));

    auto& configurable = obj.AddComponent<Configurable>();
    // Set after AddComponent returned: Awake has already read 0, while Start is still to come and
    // will read 7.
    configurable.setting = 7;
    EXPECT_EQ(configurable.seenAtAwake, 0);
    EXPECT_EQ(configurable.seenAtStart, -1);

    probe.Record({Hook::Start, Hook::FixedUpdate, Hook::Update});
    // 0.02 is one full fixed step, so this frame can show that Start comes before the first
    // FixedUpdate as well as the first Update.
    world.StepFrames(1, 0.02);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update"}));
    EXPECT_EQ(configurable.seenAtStart, 7);
    world.StepFrames(3);
    // Four frames in total have passed, and Start and Awake did not repeat.
    EXPECT_EQ(probe.Count(Hook::Start), 1);
    EXPECT_EQ(probe.Count(Hook::Awake), 1);
}

TEST(Lifecycle, SetActiveAwakesAndEnablesTheNewlyActiveSubtreeInsideTheCall) {
    Journal journal;
    TestWorld world;
    auto& parent = world.Scene().CreateObject("Parent");
    // The child is never switched off itself; it is inactive only through its parent.
    parent.SetActive(false);
    auto& child = world.Scene().CreateObject("Child", &parent.GetTransform());
    parent.AddComponent<LifecycleProbe>(journal, "parent");
    auto& configurable = child.AddComponent<Configurable>();
    child.AddComponent<LifecycleProbe>(journal, "child");
    // Frames pass on purpose: the pending-start points must not pick up components that have not
    // been awoken.
    world.StepFrames(2);
    EXPECT_TRUE(journal.empty()) << "nothing runs under an inactive parent";

    parent.SetActive(true);
    // Parents come before children, and each component gets its Awake and OnEnable together before
    // the next one is touched.
    EXPECT_EQ(journal,
              (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    // Activation leaves the same gap as AddComponent: values set before the next frame are seen by
    // Start.
    configurable.setting = 3;
    world.StepFrames(1);
    // The four lines from the activation plus one Start for each probe.
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(configurable.seenAtStart, 3);
}

TEST(Lifecycle, PrefabInstantiateAwakesTheWholeTreeBeforeReturningAndDefersStart) {
    Journal journal;
    TestWorld world;
    // The builder adds components as usual, but its expectation demands that none of them is
    // awoken while the tree is still incomplete.
    auto prefab = engine::Prefab::Create("Popup", [&](engine::SceneObject& root) {
        root.AddComponent<LifecycleProbe>(journal, "root");
        auto& button = root.GetScene().CreateObject("Button", &root.GetTransform());
        button.AddComponent<LifecycleProbe>(journal, "button");
        button.AddComponent<Configurable>();
        EXPECT_TRUE(journal.empty()) << "the tree is built detached";
    });
    auto& holder = world.Scene().CreateObject("Holder");

    // The holder is active, so the whole finished tree is awoken, root first, before the reference
    // comes back.
    auto& copy = prefab->Instantiate(world.Scene(), &holder.GetTransform());
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "button.Awake", "button.OnEnable"}));
    EXPECT_EQ(copy.GetPrefab(), prefab.get());
    EXPECT_EQ(copy.GetTransform().GetParent(), &holder.GetTransform());
    // The component sits on the Button child, so the search has to go below the root.
    auto* configurable = copy.GetComponentInChildren<Configurable>();
    ASSERT_NE(configurable, nullptr);
    configurable->setting = 11;

    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "button.Awake", "button.OnEnable",
                                "root.Start", "button.Start"}));
    EXPECT_EQ(configurable->seenAtStart, 11);

    // Under an inactive parent the copy waits for its first activation.
    holder.SetActive(false);
    // Deactivating the holder disabled the first copy and left its lines here. The builder expects
    // an empty journal whenever it runs, so this must come before the second Instantiate.
    journal.clear();
    auto& second = prefab->Instantiate(world.Scene(), &holder.GetTransform());
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(second.IsActiveInHierarchy());
    // Both copies are enabled now, but only the second still needs its Awake: hence one root.Awake
    // and two root.OnEnable.
    holder.SetActive(true);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "root.Awake"), 1)
        << "only the new copy is created";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "root.OnEnable"), 2);
}

// Components are created in this order; ExecutionOrder must win over creation order, and
// ties keep creation order, in every phase.
struct OrderCase {
    const char* label;
    // Lower values run first, and negative ones are allowed.
    int order;
};

TEST(Lifecycle, ExecutionOrderThenCreationOrderAtLoadAndInEveryPhase) {
    const std::vector<OrderCase> created{{"late", 10}, {"a", 0},         {"app", -1000},
                                         {"b", 0},     {"scaler", -100}, {"c", 0}};
    // Sorted by -1000, -100, 0, 10; a, b and c share 0 and keep the order in which they were
    // created.
    const std::vector<std::string> expected{"app", "scaler", "a", "b", "c", "late"};

    Journal journal;
    // With deferred loading, components added before Load wait for it, so all six can be sorted
    // together instead of being awoken one by one.
    TestWorld world(TestWorld::Loading::Deferred);
    std::vector<LifecycleProbe*> probes;
    // Objects at odd indices become children of the first root, so a depth-first walk would give
    // late, a, b, c, app, scaler. Index 0 is itself a root, so GetRoot(0) exists by the time it is
    // used.
    for (std::size_t i = 0; i < created.size(); ++i) {
        // Spread over a small hierarchy so that hierarchy order cannot stand in for the rule.
        auto& obj =
            world.Scene().CreateObject(std::string("O") + created[i].label,
                                       i % 2 ? &world.Scene().GetRoot(0).GetTransform() : nullptr);
        probes.push_back(
            &obj.AddComponent<LifecycleProbe>(journal, created[i].label, created[i].order));
    }
    EXPECT_TRUE(journal.empty()) << "no callbacks before Load";

    // Picks the lines of one hook and strips the hook name, turning app.Awake into app. The
    // leading dot matters: without it, Update would also match FixedUpdate and LateUpdate.
    auto sequenceOf = [&](const std::string& hook) {
        std::vector<std::string> labels;
        for (const auto& line : journal)
            if (line.ends_with("." + hook))
                labels.push_back(line.substr(0, line.size() - hook.size() - 1));
        return labels;
    };

    // Load runs Awake, OnEnable and Start itself, without a frame being stepped. Six Awake and six
    // OnEnable lines fill indices 0 to 11, so the first Start must be at 12.
    world.Scene().Load();
    EXPECT_EQ(sequenceOf("Awake"), expected);
    EXPECT_EQ(sequenceOf("OnEnable"), expected);
    EXPECT_EQ(sequenceOf("Start"), expected);
    // The start pass comes after every creation step.
    EXPECT_EQ(journal[created.size() * 2], "app.Start");

    journal.clear();
    for (auto* p : probes)
        p->Record({Hook::FixedUpdate, Hook::Update, Hook::LateUpdate});
    // Long enough for one fixed step, so each of the three phases runs once and can be compared
    // with the full list.
    world.StepFrames(1, 0.02);
    for (const char* hook : {"FixedUpdate", "Update", "LateUpdate"})
        EXPECT_EQ(sequenceOf(hook), expected) << hook;

    // A component added later with a low order still runs first.
    journal.clear();
    // Created last but ordered at -5000, ahead of app at -1000, so the update order must take in
    // components that arrive after loading.
    auto& early = world.Scene().CreateObject("Early");
    early.AddComponent<LifecycleProbe>(journal, "early", -5000).Record({Hook::Update});
    world.StepFrames(1);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(sequenceOf("Update").front(), "early");
}

TEST(Lifecycle, ObjectsTheFirstComponentDeactivatesAtLoadAreCreatedAtTheirFirstActivation) {
    Journal journal;
    TestWorld world(TestWorld::Loading::Deferred);
    // Created before App, so only the execution order can let the app's Awake reach it first.
    auto& page = world.Scene().CreateObject("Page");
    page.AddComponent<LifecycleProbe>(journal, "page");
    auto& app = world.Scene().CreateObject("App");
    // The action can be attached after AddComponent because deferred loading has not run Awake
    // yet.
    app.AddComponent<LifecycleProbe>(journal, "app", -1000).On(Hook::Awake, [&] {
        page.SetActive(false);
    });
    world.Scene().Load();
    // The page was in the scene when Load began, but it was switched off before its turn and gets
    // no hook, not even Start.
    EXPECT_EQ(journal, (Journal{"app.Awake", "app.OnEnable", "app.Start"}));

    journal.clear();
    // A frame passes while the page is inactive and must leave it untouched.
    world.StepFrames(1);
    page.SetActive(true);
    // Its first activation brings the postponed Awake; Start is left for the next frame.
    EXPECT_EQ(journal, (Journal{"page.Awake", "page.OnEnable"}));
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    Journal journal;
    TestWorld world;
    auto& shelf = world.Scene().CreateObject("Shelf");
    auto& hiddenBox = world.Scene().CreateObject("Box");
    // The box has no component of its own, so the journal shows only what its state does to the
    // toy.
    hiddenBox.SetActive(false);
    auto& toy = world.Scene().CreateObject("Toy", &shelf.GetTransform());
    toy.AddComponent<LifecycleProbe>(journal, "toy");
    journal.clear();

    // Moving an object can change whether it is active in the hierarchy, so SetParent runs the
    // hooks inside the call, as SetActive does.
    toy.GetTransform().SetParent(&hiddenBox.GetTransform());
    EXPECT_EQ(journal, (Journal{"toy.OnDisable"}));
    EXPECT_FALSE(toy.IsActiveInHierarchy());
    toy.GetTransform().SetParent(&shelf.GetTransform());
    // Coming back gives OnEnable without a second Awake.
    EXPECT_EQ(journal, (Journal{"toy.OnDisable", "toy.OnEnable"}));
    EXPECT_EQ(shelf.GetTransform().GetChildCount(), 1);
    EXPECT_EQ(hiddenBox.GetTransform().GetChildCount(), 0);
}

TEST(Lifecycle, DeactivatingAnAncestorDisablesTheWholeSubtreeAndReactivatingEnablesItAgain) {
    Journal journal;
    TestWorld world;
    auto& page = world.Scene().CreateObject("Page");
    auto& row = world.Scene().CreateObject("Row", &page.GetTransform());
    auto& icon = world.Scene().CreateObject("Icon", &row.GetTransform());
    auto& hidden = world.Scene().CreateObject("Hidden", &row.GetTransform());
    page.AddComponent<LifecycleProbe>(journal, "page");
    row.AddComponent<LifecycleProbe>(journal, "row");
    icon.AddComponent<LifecycleProbe>(journal, "icon");
    auto& switchedOff = icon.AddComponent<LifecycleProbe>(journal, "off");
    hidden.AddComponent<LifecycleProbe>(journal, "hidden");
    // Switched off after its probe was awoken, so later lines from it can only be OnEnable or
    // OnDisable.
    hidden.SetActive(false);
    switchedOff.SetEnabled(false);
    world.StepFrames(1);
    journal.clear();

    page.SetActive(false);
    // Ancestors come first. The off and hidden probes were disabled already, so they get no second
    // OnDisable.
    EXPECT_EQ(journal, (Journal{"page.OnDisable", "row.OnDisable", "icon.OnDisable"}));
    EXPECT_FALSE(icon.IsActiveInHierarchy());
    // Deactivating an ancestor leaves the object's own flag alone, and that flag decides who comes
    // back when the page is shown again.
    EXPECT_TRUE(icon.IsActiveSelf());

    journal.clear();
    page.SetActive(true);
    EXPECT_EQ(journal, (Journal{"page.OnEnable", "row.OnEnable", "icon.OnEnable"}))
        << "no second Awake; the inactive child and the disabled component stay quiet";

    journal.clear();
    // With the page active again, each of these two switches was the last thing holding its probe
    // back, so OnEnable follows at once.
    switchedOff.SetEnabled(true);
    hidden.SetActive(true);
    EXPECT_EQ(journal, (Journal{"off.OnEnable", "hidden.OnEnable"}));
}

TEST(Lifecycle, NothingTicksOnInactiveObjectsOrDisabledComponents) {
    Journal journal;
    TestWorld world;
    auto& parent = world.Scene().CreateObject("Parent");
    auto& child = world.Scene().CreateObject("Child", &parent.GetTransform());
    auto& onChild = child.AddComponent<LifecycleProbe>(journal, "child");
    auto& disabled = parent.AddComponent<LifecycleProbe>(journal, "disabled");
    auto& running = parent.AddComponent<LifecycleProbe>(journal, "running");
    // Everything ticks once first, so the later checks are about components that had already
    // started.
    world.StepFrames(1, 0.02);
    disabled.SetEnabled(false);
    // Switching the parent off and on must not revive the component that was disabled by itself.
    parent.SetActive(false);
    parent.SetActive(true);
    child.SetActive(false);

    // Adds up all four per-frame callbacks, so a leak in any one of them changes the total.
    auto ticks = [](const LifecycleProbe& p) {
        return p.Count(Hook::FixedUpdate) + p.Count(Hook::Update) + p.Count(Hook::LateUpdate) +
               p.Count(Hook::OnDrawn);
    };
    // The first frame already counted, so the loop is measured against these starting values.
    const int childBefore = ticks(onChild);
    const int disabledBefore = ticks(disabled);
    const int runningBefore = ticks(running);
    for (int i = 0; i < 5; ++i) {
        world.StepFrames(1, 0.02);
        // The tests report drawing themselves; a report for an inactive object must not reach its
        // components.
        world.Scene().NotifyDrawn(child);
        world.Scene().NotifyDrawn(parent);
    }
    EXPECT_EQ(ticks(onChild), childBefore);
    EXPECT_EQ(ticks(disabled), disabledBefore);
    // Each of the five rounds gives one FixedUpdate, Update, LateUpdate and OnDrawn, so the total
    // grows by 20.
    EXPECT_EQ(ticks(running), runningBefore + 5 * 4);
    EXPECT_EQ(running.Count(Hook::OnDrawn), 5);

    // A component disabled before its first frame does not start until it is enabled.
    auto& late = parent.AddComponent<LifecycleProbe>(journal, "late");
    // Awake has run inside AddComponent, but the pending Start has to wait as long as the
    // component is disabled.
    late.SetEnabled(false);
    world.StepFrames(2);
    EXPECT_EQ(late.Count(Hook::Start), 0);
    late.SetEnabled(true);
    // Start and the first Update fall in the same frame, because the start points come before the
    // update pass.
    world.StepFrames(1);
    EXPECT_EQ(late.Count(Hook::Start), 1);
    EXPECT_EQ(late.Count(Hook::Update), 1);
}

TEST(Lifecycle, FocusAndPauseReachActiveEnabledComponentsOnly) {
    Journal journal;
    TestWorld world;
    auto& active = world.Scene().CreateObject("Active");
    auto& inactive = world.Scene().CreateObject("Inactive");
    auto& a = active.AddComponent<LifecycleProbe>(journal, "a");
    auto& off = active.AddComponent<LifecycleProbe>(journal, "off");
    auto& sleeping = inactive.AddComponent<LifecycleProbe>(journal, "sleeping");
    // One probe is disabled by itself and the other through its object, covering both ways of
    // being left out.
    off.SetEnabled(false);
    inactive.SetActive(false);
    world.StepFrames(1);
    journal.clear();

    using engine::InputEvent;
    world.Events().push_back(InputEvent::Flag(InputEvent::Type::Focus, false));
    world.StepFrames(1);
    // Only the active, enabled probe is told, although all three had been awoken.
    EXPECT_EQ(journal, (Journal{"a.OnApplicationFocus"}));
    // The event carried false, so this shows that the value is passed on and not just the call.
    EXPECT_FALSE(a.LastFlag());
    EXPECT_FALSE(world.Scene().GetApplication().IsFocused());

    world.Events().push_back(InputEvent::Flag(InputEvent::Type::Pause, true));
    world.StepFrames(1);
    // The journal was not cleared in between, so a single focus line also shows that the earlier
    // event was not delivered again.
    EXPECT_EQ(journal, (Journal{"a.OnApplicationFocus", "a.OnApplicationPause"}));
    EXPECT_TRUE(a.LastFlag());
    EXPECT_TRUE(world.Scene().GetApplication().IsPaused());
    EXPECT_EQ(off.Count(Hook::OnApplicationFocus) + off.Count(Hook::OnApplicationPause), 0);
    EXPECT_EQ(sleeping.Count(Hook::OnApplicationFocus) + sleeping.Count(Hook::OnApplicationPause),
              0);
}

} // namespace
