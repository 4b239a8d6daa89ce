/*
 * Tests skeleton playback, skins, bone following and skeleton parsing on one small inline skeleton
 * and one asset file. The usual path is to parse the data, give it to a component, set an
 * animation on a numbered track, step the scene, and then read bone positions, matrices or drawn
 * sprites. Completion events are recorded along the way, and handlers may change the tracks while
 * one is being raised. Expected values follow from the keys: 64 frames are one second, so "swing"
 * turns the arm by 90 degrees in 64 frames.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "AnimWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {
// A 1 s "swing" of the arm by 90 degrees, a 0.5 s "blink" and a 0.25 s "pop".
constexpr const char* kSkeleton = R"({
  "name": "tester",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 100},
    {"name": "hand", "parent": "arm", "x": 50}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hat", "bone": "root", "attachment": "hat", "color": "#ffffff80"}
  ],
  "skins": {
    "default": {"body": {"body": {"sprite": "body_plain", "width": 10, "height": 10}}},
    "red": {"hat": {"hat": {"sprite": "hat_red"}}, "body": {"body": {"sprite": "body_red"}}},
    "blue": {"hat": {"hat": {"sprite": "hat_blue"}}}
  },
  "animations": {
    "swing": {"bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}},
    "blink": {"duration": 0.5, "bones": {"hand": {"translate": [[0, [0, 0]], [0.5, [0, 32]]]}}},
    "pop": {"bones": {"arm": {"scale": [[0, 1], [0.25, 2]]}}}
  }
})";

// Places the skeleton at (1000, 500), so a bone position in world space cannot be mistaken for one
// relative to the skeleton.
struct SkeletonWorld : AnimWorld {
    SceneObject& object = scene.CreateObject("Character");
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> completed;
    // Declared after the list its handler fills, so it is destroyed first. The handler captures
    // this world's address, so the world must not be copied or moved.
    Subscription completion;

    SkeletonWorld() {
        object.GetTransform().SetLocalPosition({1000, 500, 0});
        skeleton = &object.AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(
            SkeletonData::Parse(std::string_view(kSkeleton), log, "tester.json"));
        completion = skeleton->Completed.Subscribe(
            [this](TrackEntry& e) { completed.push_back(e.GetAnimationName()); });
    }
    float ArmRotation() const {
        Vector3 p;
        float r = 0;
        skeleton->TryGetBoneWorld("arm", p, r);
        return r;
    }
    // Sprite names in the order they are drawn; here that is the slot order, body before hat.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const auto& d : skeleton->GetDrawnAttachments())
            out.push_back(d.sprite);
        return out;
    }
};
} // namespace

TEST(SkeletonAnimation, ANonLoopingEntryCompletesOnceAndHoldsItsLastPose) {
    SkeletonWorld w;
    auto entry = w.skeleton->SetAnimation(0, "swing", false);
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(entry->GetDuration(), 1);
    w.StepFrames(32);
    EXPECT_NEAR(w.ArmRotation(), 45, 1e-3f);
    EXPECT_TRUE(w.completed.empty());
    // Reaches exactly 1 s, the length of "swing", so completion is raised in this frame and not
    // one later.
    w.StepFrames(32);
    EXPECT_EQ(w.completed, (std::vector<std::string>{"swing"}));
    EXPECT_TRUE(entry->IsComplete());
    // A further second would bring a second completion if the entry looped.
    w.StepFrames(64);
    EXPECT_EQ(w.completed.size(), 1u) << "raised once";
    EXPECT_NEAR(w.ArmRotation(), 90, 1e-3f) << "the last pose is held";
    EXPECT_EQ(w.skeleton->GetCurrent(0), entry);
}

TEST(SkeletonAnimation, ALoopingEntryCompletesAtEveryLoopEndAlsoWithinOneFrame) {
    SkeletonWorld w;
    auto entry = w.skeleton->SetAnimation(0, "blink", true);
    int entryEnds = 0;
    Subscription s = entry->Completed.Subscribe([&](TrackEntry&) { ++entryEnds; });
    // 32 frames are 0.5 s, one pass of "blink". The next end is at 1 s, so 16 more frames add
    // nothing and the 16 after those add one.
    w.StepFrames(32);
    EXPECT_EQ(w.completed.size(), 1u);
    w.StepFrames(16);
    EXPECT_EQ(w.completed.size(), 1u);
    w.StepFrames(16);
    EXPECT_EQ(w.completed.size(), 2u);
    w.skeleton->TimeScale = 4; // one 1/3 s frame is now 1.33 s of animation: two loop ends
    // Track time goes from 1 to 2.33 s and passes the ends at 1.5 and 2.0.
    w.Step(1.0 / 3);
    EXPECT_EQ(w.completed.size(), 4u);
    EXPECT_EQ(entryEnds, 4) << "the entry's own event too";
    s.Release();
    // Track time goes on from 2.33 to 3.67 s and passes 2.5, 3.0 and 3.5, so the component's count
    // rises by three to 7 while the released handler stays at 4.
    w.Step(1.0 / 3);
    EXPECT_EQ(entryEnds, 4) << "an unsubscribed handler is not called";
    EXPECT_EQ(w.completed.size(), 7u);
    // Track time keeps growing across loop ends; it does not wrap to the length of the animation.
    EXPECT_NEAR(entry->GetTrackTime(), 1 + 8.0f / 3, 1e-3f);
}

TEST(SkeletonAnimation, AHandlerMayClearTheTracksAndPlayAnotherAnimationInsideTheEvent) {
    SkeletonWorld w;
    // Drops the fixture's recorder, so the handler below is the only one the test has subscribed.
    w.completion.Release();
    int calls = 0;
    Subscription s = w.skeleton->Completed.Subscribe([&](TrackEntry& e) {
        ++calls;
        // Looks at the entry before the tracks are cleared and does not use it afterwards, as
        // clearing may let go of it. The name check also keeps a later "swing" completion from
        // restarting the animation.
        if (e.GetAnimationName() != "pop") return;
        w.skeleton->ClearTracks();
        w.skeleton->SetAnimation(0, "swing", true);
    });
    w.skeleton->SetAnimation(0, "pop", false);
    w.StepFrames(16); // 0.25 s: pop ends in this frame
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(w.skeleton->GetCurrent(0));
    EXPECT_EQ(w.skeleton->GetCurrent(0)->GetAnimationName(), "swing");
    // The frame is drawn with the new animation's first pose, not pop's last one.
    const Matrix4x4* arm = w.skeleton->GetBoneMatrix(1);
    EXPECT_NEAR(arm->m[0][0], 1, 1e-4f) << "pop's scale of 2 is gone";
    // 45 degrees after 32 frames shows that "swing" started from 0 at the switch and did not take
    // over pop's 0.25 s.
    w.StepFrames(32);
    EXPECT_NEAR(w.ArmRotation(), 45, 1e-3f);
    EXPECT_EQ(calls, 1);
}

TEST(SkeletonAnimation, TimeScaleZeroFreezesAndTwoDoubles) {
    struct Case {
        float scale;
        int frames;
        float rotation;
    };
    // Angle is scale x frames / 64 x 90: for example 2 x 16/64 = 0.5 s gives 45 degrees. No row
    // reaches 1 s, so no completion is expected.
    const Case cases[] = {{0, 64, 0}, {1, 16, 22.5f}, {2, 16, 45}, {0.5f, 32, 22.5f}};
    for (const auto& c : cases) {
        SkeletonWorld w;
        w.skeleton->TimeScale = c.scale;
        w.skeleton->SetAnimation(0, "swing", false);
        w.StepFrames(c.frames);
        EXPECT_NEAR(w.ArmRotation(), c.rotation, 1e-3f) << "time scale " << c.scale;
        EXPECT_TRUE(w.completed.empty());
    }
    // Time scale driven by a clip, as the submarine's screw ramps up.
    SkeletonWorld w;
    w.skeleton->TimeScale = 0;
    w.skeleton->SetAnimation(0, "swing", true);
    // The clip is never started by hand; the player's automatic start is left on and begins it
    // with the first steps.
    auto& ramp = w.object.AddComponent<ClipPlayer>();
    ramp.AddClip(AnimationClip::Parse(
        std::string_view(
            R"({"name": "ramp", "wrap": "hold", "tracks": [{"component": "SkeletonAnimation",
            "field": "TimeScale", "keys": [[0, 0], [0.5, 1]]}]})"),
        w.fields, w.log, "ramp.json"));
    w.StepFrames(64);
    EXPECT_FLOAT_EQ(w.skeleton->TimeScale, 1);
    // The scale averages about a half over the first 0.5 s and is 1 for the rest, so track time
    // ends near 0.25 + 0.5 = 0.75. The bounds are wide because the exact sum depends on how the
    // ramp is sampled per frame.
    EXPECT_GT(w.skeleton->GetCurrent(0)->GetTrackTime(), 0.5f);
    EXPECT_LT(w.skeleton->GetCurrent(0)->GetTrackTime(), 1.0f);
}

TEST(SkeletonAnimation, ASkinSwitchChangesTheDrawnAttachments) {
    SkeletonWorld w;
    // The drawn list is read without a step in this test, so a skin change has to show at once.
    EXPECT_EQ(w.Drawn(), (std::vector<std::string>{"body_plain"}))
        << "no skin: the default's only, no hat";
    EXPECT_TRUE(w.skeleton->SetSkin("red"));
    EXPECT_EQ(w.Drawn(), (std::vector<std::string>{"body_red", "hat_red"}));
    EXPECT_TRUE(w.skeleton->SetSkin("blue"));
    EXPECT_EQ(w.Drawn(), (std::vector<std::string>{"body_plain", "hat_blue"}))
        << "blue falls back to the default body";
    // A refused name returns false and leaves the current skin in place.
    EXPECT_FALSE(w.skeleton->SetSkin("green"));
    EXPECT_EQ(w.skeleton->GetSkinName(), "blue");
    EXPECT_TRUE(w.log.Contains("no skin \"green\""));
}

TEST(SkeletonAnimation, AlphaFadesTheWholeSkeleton) {
    SkeletonWorld w;
    w.skeleton->SetSkin("red");
    w.skeleton->SetAlpha(0.75f);
    const auto& drawn = w.skeleton->GetDrawnAttachments();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0].color.a, 0.75f, 1e-5f);
    // The hat slot's colour ends in 80, which is 128 of 255, so the product is about 0.376.
    EXPECT_NEAR(drawn[1].color.a, 0.75f * 128 / 255, 1e-4f) << "times the slot's own alpha";
    w.skeleton->SetAnimation(0, "swing", true);
    w.Step();
    EXPECT_NEAR(w.skeleton->GetDrawnAttachments()[0].color.a, 0.75f, 1e-5f)
        << "kept while animating";
}

TEST(SkeletonAnimation, TrackOneOverridesTrackZeroAndTrackTimeCanBeSet) {
    SkeletonWorld w;
    w.skeleton->SetAnimation(0, "swing", true);
    w.skeleton->SetAnimation(1, "pop", false);
    // 0.25 s is a quarter of "swing" and the whole of "pop", so both tracks affect the same bone
    // in this frame.
    w.StepFrames(16);
    const Matrix4x4* arm = w.skeleton->GetBoneMatrix(1);
    // swing turns the arm by 22.5 degrees and pop scales it by 2.
    EXPECT_NEAR(std::hypot(arm->m[0][0], arm->m[1][0]), 2, 1e-3f);
    EXPECT_NEAR(w.ArmRotation(), 22.5f, 1e-3f);
    auto entry = w.skeleton->GetCurrent(0);
    entry->SetTrackTime(0.5f);
    // Applies the new track time without advancing the clock; half of "swing" gives 45 degrees.
    w.skeleton->UpdatePose();
    EXPECT_NEAR(w.ArmRotation(), 45, 1e-3f);
    EXPECT_TRUE(w.completed.size() == 1 && w.completed[0] == "pop");
    // Two refusals: an animation the skeleton does not have, and a track number that is not
    // accepted.
    EXPECT_FALSE(w.skeleton->SetAnimation(0, "dance", true));
    EXPECT_FALSE(w.skeleton->SetAnimation(7, "swing", true));
    EXPECT_EQ(w.skeleton->GetCurrent(0), entry) << "a refused call leaves the track";
}

TEST(SkeletonAnimation, StartSettingsFromThePrefabApplyOnce) {
    AnimWorld w;
    auto data = SkeletonData::Parse(std::string_view(kSkeleton), w.log, "tester.json");
    auto prefab = Prefab::Create("Tester", [&](SceneObject& root) {
        // Skin, animation and loop are set before the data, and the copy made from the prefab has
        // to carry them.
        auto& s = root.AddComponent<SkeletonAnimation>();
        s.StartSkin = "red";
        s.StartAnimation = "blink";
        s.StartLoop = true;
        s.SetSkeletonData(data);
    });
    SceneObject& copy = prefab->Instantiate(w.scene);
    auto* s = copy.GetComponent<SkeletonAnimation>();
    // Checked before any step, so the start settings must already be in effect when Instantiate
    // returns.
    ASSERT_TRUE(s->GetCurrent(0));
    EXPECT_EQ(s->GetCurrent(0)->GetAnimationName(), "blink");
    EXPECT_TRUE(s->GetCurrent(0)->GetLoop());
    EXPECT_EQ(s->GetSkinName(), "red");
    // Replaces the start animation before the first step, so a second application of the start
    // settings would bring "blink" back.
    s->SetAnimation(0, "swing", false);
    w.Step();
    EXPECT_EQ(s->GetCurrent(0)->GetAnimationName(), "swing")
        << "Start does not replay the start animation";
}

TEST(BoneFollower, FollowsTheBoneAfterPosing) {
    SkeletonWorld w;
    SceneObject& follower = w.scene.CreateObject("HandThing");
    follower.GetTransform().SetLocalPosition({0, 0, -3});
    auto& f = follower.AddComponent<BoneFollower>();
    f.Skeleton = Ref<SkeletonAnimation>(*w.skeleton);
    f.BoneName = "hand";
    f.FollowRotation = true;
    SceneObject& carried = w.scene.CreateObject("Carried", &follower.GetTransform());
    // An offset along x shows that the rotation is followed too: turned by 90 degrees it points up
    // and adds 10 to y, not to x.
    carried.GetTransform().SetLocalPosition({10, 0, 0});

    w.skeleton->SetAnimation(0, "swing", false);
    w.StepFrames(64); // the arm has turned by 90 degrees: the hand is 50 above the arm's root
    Vector3 p = follower.GetTransform().GetPosition();
    // The object at (1000, 500) plus the arm at (100, 0) plus the hand's 50 turned to (0, 50)
    // gives (1100, 550).
    EXPECT_NEAR(p.x, 1100, 1e-2f);
    EXPECT_NEAR(p.y, 550, 1e-2f);
    EXPECT_FLOAT_EQ(p.z, -3) << "the follower keeps its own depth";
    EXPECT_NEAR(follower.GetTransform().GetEulerAngles().z, 90, 1e-2f);
    const Vector3 c = carried.GetTransform().GetPosition();
    EXPECT_NEAR(c.x, 1100, 1e-2f);
    EXPECT_NEAR(c.y, 560, 1e-2f) << "a child of the follower moves with the bone";

    // Moves the skeleton after "swing" has ended. The held pose gives (100, 50) from the new
    // origin, so the follower has to keep updating without a running animation.
    w.object.GetTransform().SetLocalPosition({0, 0, 0});
    w.Step();
    p = follower.GetTransform().GetPosition();
    EXPECT_NEAR(p.x, 100, 1e-2f);
    EXPECT_NEAR(p.y, 50, 1e-2f);
    f.BoneName = "tail";
    w.Step();
    EXPECT_TRUE(w.log.Contains("no bone \"tail\""));
}

TEST(SkeletonData, BadFilesAreLoggedWithTheFileNameAndFallBack) {
    struct Case {
        const char* json;
        const char* logged;
        std::size_t bones, slots;
    };
    // Input that cannot be used as a whole falls back to one bone and no slots. Smaller errors
    // cost less: a bone with an unknown parent is kept, a slot on an unknown bone is dropped, and
    // a bad rotate key leaves bones and slots alone.
    const Case cases[] = {
        {"{{", "bad.json: not valid JSON; using an empty skeleton", 1, 0},
        {R"({"bones": []})", "bad.json: \"bones\" must be a non-empty array", 1, 0},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "z"}]})",
         "the parent must be a bone listed before it", 2, 0},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "q"}]})", "unknown bone", 1,
         0},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": {"x": {"bones": {"a": {"rotate": [[0, [1, 2]]]}}}}})",
         "rotate keys take one number", 1, 1},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "not a number", 1, 0},
    };
    for (const auto& c : cases) {
        AnimWorld w;
        auto data = SkeletonData::Parse(std::string_view(c.json), w.log, "bad.json");
        EXPECT_TRUE(w.log.Contains(c.logged))
            << c.json << "\n"
            << (w.log.Lines().empty() ? "" : w.log.Lines().back().message);
        EXPECT_EQ(data->GetBones().size(), c.bones) << c.json;
        EXPECT_EQ(data->GetSlots().size(), c.slots) << c.json;
        // An empty or broken skeleton still plays (nothing) without crashing.
        SceneObject& o = w.scene.CreateObject("S");
        auto& s = o.AddComponent<SkeletonAnimation>();
        s.SetSkeletonData(data);
        // Only the row with the bad rotate key names an animation "x"; in the others the request
        // is for an unknown name, and stepping afterwards must still work.
        s.SetAnimation(0, "x", true);
        w.StepFrames(3);
    }
}

TEST(SkeletonData, TheExampleSkeletonLoadsCleanlyWithTwoSkins) {
    AnimWorld w;
    auto data = SkeletonData::LoadFile(AnimWorld::AssetPath("Skeletons/waver.json"), w.log);
    EXPECT_EQ(w.Warnings(), 0u) << (w.log.Lines().empty() ? "" : w.log.Lines().back().message);
    // Stops the test here if a skin is missing, since the drawn sprites below depend on skin "2".
    ASSERT_TRUE(data->FindSkin("1") && data->FindSkin("2"));
    for (const char* a : {"idle", "wave", "hat_off"})
        EXPECT_TRUE(data->FindAnimation(a)) << a;
    SceneObject& o = w.scene.CreateObject("Waver");
    auto& s = o.AddComponent<SkeletonAnimation>();
    s.SetSkeletonData(data);
    s.SetSkin("2");
    std::vector<std::string> drawn;
    for (const auto& d : s.GetDrawnAttachments())
        drawn.push_back(d.sprite);
    // The order is part of the check. The arm sprite is drawn both first and last, and only the
    // body and hat come from names ending in 2.
    EXPECT_EQ(drawn, (std::vector<std::string>{"waver_arm", "waver_legs", "waver_body_2",
                                               "waver_head", "waver_hat_2", "waver_arm"}));
}
