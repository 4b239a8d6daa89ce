// Subscriptions: a released handler is never called, whoever releases it and when.
#include "engine/core/Event.h"

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

TEST(Event, AReleasedSubscriptionIsNeverCalledEvenWhenReleasedDuringTheSameInvoke) {
    engine::Event<int> event;
    Journal journal;
    engine::Subscription second;
    engine::Subscription first = event.Subscribe([&](int v) {
        journal.push_back("first " + std::to_string(v));
        second.Release();
    });
    second = event.Subscribe([&](int v) { journal.push_back("second " + std::to_string(v)); });
    engine::Subscription third =
        event.Subscribe([&](int v) { journal.push_back("third " + std::to_string(v)); });

    event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"first 1", "third 1"}));
    EXPECT_FALSE(second.IsActive());

    first.Release();
    { engine::Subscription dropped = std::move(third); }
    event.Invoke(2);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, AHandlerMayReleaseItselfAndAddHandlersThatFirstRunNextTime) {
    engine::Event<> event;
    Journal journal;
    std::optional<engine::Subscription> self;
    std::vector<engine::Subscription> added;
    self = event.Subscribe([&] {
        journal.push_back("once");
        self.reset(); // destroys the handler's own subscription while it runs
        added.push_back(event.Subscribe([&] { journal.push_back("added"); }));
    });
    event.Invoke();
    EXPECT_EQ(journal, (Journal{"once"}));
    event.Invoke();
    EXPECT_EQ(journal, (Journal{"once", "added"}));
}

TEST(Event, AnEventDestroyedByItsOwnHandlerFinishesTheInvokeSafely) {
    auto event = std::make_unique<engine::Event<>>();
    Journal journal;
    engine::Subscription a = event->Subscribe([&] {
        journal.push_back("a");
        event.reset();
    });
    engine::Subscription b = event->Subscribe([&] { journal.push_back("b"); });
    event->Invoke();
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    EXPECT_FALSE(a.IsActive());
    a.Release(); // after the event is gone
}

// A subscription held by a component goes with it: the destroyed handler is never called.
class Listener final : public engine::Component {
public:
    explicit Listener(int& calls) : _calls(calls) {}

protected:
    void Awake() override {
        _draw = GetScene().DrawPhase.Subscribe([this] { ++_calls; });
        _animation = GetScene().AnimationPhase.Subscribe([this](double) { ++_calls; });
    }

private:
    int& _calls;
    engine::Subscription _draw;
    engine::Subscription _animation;
};

TEST(Event, ASubscriptionHeldByADestroyedComponentIsReleasedWithIt) {
    test::TestWorld world;
    int calls = 0;
    auto& obj = world.Scene().CreateObject("Listener");
    obj.AddComponent<Listener>(calls);
    world.StepFrames(2);
    EXPECT_EQ(calls, 4);
    // Destroyed at the end of this frame, before drawing: its draw handler must not run.
    world.Scene().Destroy(obj);
    world.StepFrames(3);
    EXPECT_EQ(calls, 5);

    // Destroyed at once from another component's Update, before the animation phase.
    calls = 0;
    auto& second = world.Scene().CreateObject("Second");
    auto& listener = second.AddComponent<Listener>(calls);
    struct Killer final : engine::Component {
        engine::Ref<Listener> target;
        void Update() override {
            if (target) GetScene().DestroyImmediate(*target);
        }
    };
    world.Scene().CreateObject("Killer").AddComponent<Killer>().target = &listener;
    world.StepFrames(2);
    EXPECT_EQ(calls, 0);
}

} // namespace
