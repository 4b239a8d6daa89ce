#include "Offscreen.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(SpriteRendererTest, OffScreenItDoesNotWaitForItsAtlasFirstPackingButDrawsOnceItIsIn) {
    Offscreen view(200, 200);
    auto files = std::make_shared<MemoryFileSource>();
    files->Add("hulls/hull.svg", SolidSvg(80, 60, "#ff0000"));
    auto atlas = std::make_shared<Atlas>("hulls", files, view.log);
    auto workers = std::make_shared<WorkerPool>(1);
    // The worker is busy until released, so the atlas's packing stays queued behind it; a
    // frame that waited for the packing would wait for the gate too (and then pack).
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    workers->Post([open] { open.wait_for(std::chrono::seconds(2)); });
    atlas->SetWorkers(workers);
    atlas->PrepareAt(1);
    ASSERT_TRUE(atlas->IsPreparing());

    // A page waiting beside the screen to slide in.
    SceneObject& hull = view.scene.CreateObject("hull");
    hull.GetTransform().SetLocalPosition({400, 0, 0});
    hull.AddComponent<SpriteRenderer>().SetSprite(atlas, "hull");
    view.Step();
    EXPECT_FALSE(atlas->HasPacking()) << "the frame did not take the packing from the worker";

    gate.set_value();
    workers->WaitIdle();
    hull.GetTransform().SetLocalPosition({0, 0, 0});
    view.Step();
    EXPECT_TRUE(atlas->HasPacking());
    EXPECT_TRUE(Near(view.At(0, 0), 255, 0, 0)) << "slid in: drawn";
}

} // namespace
} // namespace engine::test
