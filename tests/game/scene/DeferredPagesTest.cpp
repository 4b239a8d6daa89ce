// The pages behind the start menu are built after the first frame, one a frame, whole before
// anything of them wakes, and hidden until navigated to; a pointer going down or something that
// needs them sooner builds the rest at once.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/pages/NavigationControl.h"
#include "game/scene/DeferredPages.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page that notes, when it wakes, whether its builder had finished setting it up.
class ProbePage final : public orvanta::NavigationControl {
public:
    std::string Title; // set by the builder after AddComponent
    std::vector<std::string>* woke = nullptr;

protected:
    void Awake() override {
        if (woke) woke->push_back(Title.empty() ? "half-built" : Title);
    }
};

struct Fixture {
    std::vector<std::string> woke; // outlives the scene
    int builds = 0;
    int shops = 0;
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    engine::SceneObject& app = world.Scene().CreateObject("Application");
    game::DeferredPages& pages = app.AddComponent<game::DeferredPages>();
    ProbePage* built = nullptr;

    Fixture() {
        pages.Steps.push_back([this](engine::SceneObject& parent) {
            ++builds;
            engine::SceneObject& object = world.Scene().CreateObject("Map", &parent.GetTransform());
            auto& page = object.AddComponent<ProbePage>();
            page.woke = &woke;
            page.Title = "map";
            built = &page;
        });
        pages.Steps.push_back([this](engine::SceneObject&) { ++shops; });
        world.Scene().Load();
    }
};

} // namespace

TEST(DeferredPages, AreBuiltAfterTheFirstFrameWholeAndHidden) {
    Fixture f;
    f.world.StepFrames(1);
    EXPECT_EQ(f.builds, 0) << "the first frame is drawn before the pages are built";
    f.world.StepFrames(1);
    ASSERT_EQ(f.builds, 1);
    EXPECT_EQ(f.shops, 0) << "one step a frame";
    EXPECT_FALSE(f.pages.IsBuilt());
    EXPECT_TRUE(f.woke.empty());
    f.world.StepFrames(1);
    EXPECT_EQ(f.shops, 1);
    ASSERT_TRUE(f.pages.IsBuilt());
    // Nothing woke while it was built; the page waits hidden for its navigation and wakes
    // whole when shown.
    EXPECT_TRUE(f.woke.empty());
    EXPECT_FALSE(f.built->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(f.built->GetSceneObject().GetTransform().GetParent()->GetSceneObject().IsActiveInHierarchy());
    f.built->GetSceneObject().SetActive(true);
    EXPECT_EQ(f.woke, std::vector<std::string>{"map"});
    f.world.StepFrames(3);
    EXPECT_EQ(f.builds, 1) << "built once";
}

TEST(DeferredPages, BuildNowBuildsBeforeTheFirstFrameAndOnlyOnce) {
    Fixture f;
    f.pages.BuildNow();
    EXPECT_EQ(f.builds, 1);
    EXPECT_TRUE(f.woke.empty());
    f.pages.BuildNow();
    f.world.StepFrames(3);
    EXPECT_EQ(f.builds, 1);
    EXPECT_EQ(f.shops, 1);
}

TEST(DeferredPages, APointerGoingDownBuildsTheRestBeforeAnythingHandlesIt) {
    for (const int pointer : {0, test::TestWorld::Mouse}) {
        SCOPED_TRACE(pointer);
        Fixture f;
        f.world.StepFrames(1);
        f.world.Press({100, 100}, pointer);
        f.world.StepFrames(1);
        EXPECT_EQ(f.builds, 1);
        EXPECT_EQ(f.shops, 1);
        EXPECT_TRUE(f.pages.IsBuilt());
    }
}
