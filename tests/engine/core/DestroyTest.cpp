// Deferred destruction, Ref, and detaching before destruction.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "tests/support/LifecycleProbe.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test::LifecycleProbe;
using test::TestWorld;
using Hook = LifecycleProbe::Hook;
using Journal = std::vector<std::string>;

// The names of every object in the scene, depth first, as a renderer walking it would see them.
std::vector<std::string> WalkScene(engine::Scene& scene) {
    std::vector<std::string> names;
    // The lambda calls itself for the children, so it needs a named std::function captured by
    // reference. Each name is pushed before its children are walked, which gives Box before Lid.
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        names.push_back(t.GetSceneObject().GetName());
        for (int i = 0; i < t.GetChildCount(); ++i)
            walk(*t.GetChild(i));
    };
    for (int i = 0; i < scene.GetRootCount(); ++i)
        walk(scene.GetRoot(i).GetTransform());
    return names;
}

TEST(Destroy, IsDeferredToTheEndOfTheFrameChildrenFirstAndTheObjectIsNotDrawn) {
    // Declared before the world so that it outlives it: the probes write into this vector for as
    // long as they exist.
    Journal journal;
    TestWorld world;
    auto& keeper = world.Scene().CreateObject("Keeper");
    auto& box = world.Scene().CreateObject("Box");
    auto& lid = world.Scene().CreateObject("Lid", &box.GetTransform());
    // Added before the box's probes, so its Update comes first and the destroy request lands while
    // the box's own Update is still due in the same pass.
    auto& killer = keeper.AddComponent<LifecycleProbe>(journal, "keeper");
    auto& boxProbe = box.AddComponent<LifecycleProbe>(journal, "box");
    auto& boxSecond = box.AddComponent<LifecycleProbe>(journal, "box2");
    auto& lidProbe = lid.AddComponent<LifecycleProbe>(journal, "lid");
    // One plain frame gets Awake, OnEnable and Start out of the way, so the frame under test holds
    // only ticks and teardown.
    world.StepFrames(1);

    std::vector<std::string> drawn;
    // DrawPhase is raised inside the step, so drawn holds the tree as it stood at drawing time,
    // not after StepFrames returned. The subscription has to stay in scope to keep the handler
    // attached.
    auto sub = world.Scene().DrawPhase.Subscribe([&] { drawn = WalkScene(world.Scene()); });
    EXPECT_EQ(WalkScene(world.Scene()), (Journal{"Keeper", "Box", "Lid"}));

    // One Ref watches a component and one an object. Only box is passed to Destroy, so lidRef
    // turning false shows that the child went with its parent.
    engine::Ref<LifecycleProbe> boxRef(boxProbe);
    engine::Ref<engine::SceneObject> lidRef(lid);
    // Destroyed from the first component's Update: the box's own Update must not run after it.
    killer.On(Hook::Update, [&] {
        world.Scene().Destroy(box);
        EXPECT_TRUE(boxRef) << "still there until the end of the frame";
        EXPECT_EQ(box.GetComponent<LifecycleProbe>(), nullptr) << "but no longer found";
        journal.push_back("destroy called");
    });
    // Update and OnDrawn are recorded on all four probes, so a callback that wrongly reached the
    // dying box or lid would show up as an extra journal line.
    for (auto* p : {&killer, &boxProbe, &boxSecond, &lidProbe})
        p->Record(
            {Hook::Update, Hook::LateUpdate, Hook::OnDisable, Hook::OnDestroy, Hook::OnDrawn});
    journal.clear();
    world.StepFrames(1);
    // The action captured box by reference and box is now gone, so it is removed before another
    // Update could run it.
    killer.On(Hook::Update, nullptr);

    // Teardown follows LateUpdate and takes the child before the parent. Each component gets
    // OnDisable and OnDestroy back to back, so box is finished before box2 is touched.
    EXPECT_EQ(journal, (Journal{"keeper.Update", "destroy called", "keeper.LateUpdate",
                                "lid.OnDisable", "lid.OnDestroy", "box.OnDisable", "box.OnDestroy",
                                "box2.OnDisable", "box2.OnDestroy"}));
    // Removal comes before the draw phase, so even the frame that asked for it does not show the
    // box.
    EXPECT_EQ(drawn, (Journal{"Keeper"}));
    EXPECT_FALSE(boxRef);
    EXPECT_FALSE(lidRef);
    EXPECT_EQ(world.Scene().GetRootCount(), 1);
}

TEST(Destroy, AnObjectDestroyedBetweenFramesGetsNoMoreCallsAndComponentsCanGoAlone) {
    Journal journal;
    TestWorld world;
    auto& obj = world.Scene().CreateObject("Obj");
    auto& gone = obj.AddComponent<LifecycleProbe>(journal, "gone");
    auto& stays = obj.AddComponent<LifecycleProbe>(journal, "stays");
    world.StepFrames(1, 0.02);
    // Every hook of the doomed component is recorded, to prove that only the two teardown hooks
    // still reach it.
    gone.RecordAll();
    stays.Record({Hook::Update});
    journal.clear();

    engine::Ref<engine::Component> goneRef(gone);
    // Passing a component instead of an object removes just that component; obj and its other
    // probe live on.
    world.Scene().Destroy(gone);
    // The component still exists here, as its removal waits for the frame, yet this call must not
    // give it an OnDrawn.
    world.Scene().NotifyDrawn(obj);
    // A frame of 0.02 is long enough for one fixed step, so a FixedUpdate on gone would also have
    // been caught.
    world.StepFrames(1, 0.02);
    EXPECT_EQ(journal, (Journal{"stays.Update", "gone.OnDisable", "gone.OnDestroy"}));
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(obj.GetComponent<LifecycleProbe>(), &stays);

    // DestroyImmediate runs both hooks inside the call.
    stays.Record({Hook::OnDisable, Hook::OnDestroy});
    journal.clear();
    engine::Ref<engine::SceneObject> objRef(obj);
    world.Scene().DestroyImmediate(obj);
    EXPECT_EQ(journal, (Journal{"stays.OnDisable", "stays.OnDestroy"}));
    EXPECT_FALSE(objRef);
    EXPECT_EQ(world.Scene().GetRootCount(), 0);
    // Steps the emptied scene once more, so a callback list that still held the destroyed
    // component would be walked here.
    world.StepFrames(1);
}

TEST(Destroy, DetachingWithSetParentDropsTheParentsChildCountAtOnce) {
    TestWorld world;
    auto& list = world.Scene().CreateObject("List");
    for (const char* name : {"A", "B", "C"})
        world.Scene().CreateObject(name, &list.GetTransform());
    world.StepFrames(1);

    // Taken before the detach, because index 1 names C as soon as B has left the list.
    auto& b = list.GetTransform().GetChild(1)->GetSceneObject();
    engine::Ref<engine::SceneObject> bRef(b);
    // Detaching turns B into a root at once. The deferred Destroy alone is not relied on for the
    // count, since the object lives until the frame ends, as bRef shows.
    b.GetTransform().SetParent(nullptr);
    world.Scene().Destroy(b);
    EXPECT_EQ(list.GetTransform().GetChildCount(), 2);
    EXPECT_EQ(list.GetTransform().GetChild(1)->GetSceneObject().GetName(), "C");
    EXPECT_TRUE(bRef);

    world.StepFrames(1);
    EXPECT_FALSE(bRef);
    // B was briefly a second root beside List; the end of the frame removes it.
    EXPECT_EQ(world.Scene().GetRootCount(), 1);
    EXPECT_EQ(list.GetTransform().GetChildCount(), 2);
}

TEST(Destroy, DestroyingAnInactiveObjectRunsOnDestroyOnlyForWhatWasCreated) {
    Journal journal;
    TestWorld world;
    auto& shown = world.Scene().CreateObject("Shown");
    shown.AddComponent<LifecycleProbe>(journal, "shown");
    // The probe was awoken and enabled when it was added, so this already runs its OnDisable and
    // destruction owes it only OnDestroy.
    shown.SetActive(false);
    auto& never = world.Scene().CreateObject("Never");
    // Switched off before the probe is added, so that probe never gets Awake and has nothing to
    // undo.
    never.SetActive(false);
    never.AddComponent<LifecycleProbe>(journal, "never");
    journal.clear();

    world.Scene().Destroy(shown);
    world.Scene().Destroy(never);
    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"shown.OnDestroy"})) << "already disabled; never awoken: no hooks";
}

TEST(Destroy, AnObjectAwaitingDestructionGetsNoNewCallbacksWhateverIsDoneToIt) {
    Journal journal;
    TestWorld world;
    auto& sleeping = world.Scene().CreateObject("Sleeping");
    sleeping.SetActive(false);
    sleeping.AddComponent<LifecycleProbe>(journal, "sleeping");
    auto& awake = world.Scene().CreateObject("Awake");
    auto& live = awake.AddComponent<LifecycleProbe>(journal, "live");
    // Live has had its Awake but is disabled before its first frame, while sleeping has had no
    // hook at all.
    live.SetEnabled(false);
    world.StepFrames(1);
    journal.clear();

    world.Scene().Destroy(sleeping);
    world.Scene().Destroy(awake);
    // On a living object each of the following steps would call Awake or OnEnable inside the call.
    // Here both owners are already marked, so the journal must stay empty even before the frame is
    // stepped.
    sleeping.SetActive(true);
    live.SetEnabled(true);
    awake.AddComponent<LifecycleProbe>(journal, "added late");
    // A child created under a dying parent goes with it and is never awoken, so it gets no
    // OnDestroy either.
    world.Scene()
        .CreateObject("Child", &awake.GetTransform())
        .AddComponent<LifecycleProbe>(journal, "child");
    EXPECT_TRUE(journal.empty());
    world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"live.OnDestroy"})) << "only what had been created is destroyed";
    EXPECT_EQ(world.Scene().GetRootCount(), 0);
}

} // namespace
