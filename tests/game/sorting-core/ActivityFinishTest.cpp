/*
 * Checks the mascot's ride that closes a finished level, first through a whole page and then
 * alone. Finish sets up an app, a test page and a celebration template made from a small in-memory
 * skeleton; its helpers open a level, end it with GoBack(2), wait past that delay and read the
 * celebration the page has made. Paths keeps this setup but instantiates the template itself and
 * calls Show directly, without the page's delay and ride cursor. The ShippedRide tests use neither
 * fixture and play the game's real skeleton.
 */
#include "game/sorting-core/ActivityFinish.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "framework/layout/Scaler.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/options/OptionsProvider.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/scene/SceneArt.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/sorting-core/SortingWorld.h"
#include "tests/game/sorting-core/TestSortingPage.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace {

// Claims every point, so a touch anywhere on the screen counts as being on the page, whatever its
// size or place.
class WholeScreenReporter final : public orvanta::PointerManipulationReporterBase {
protected:
    bool IsPointInner(Vector3) const override { return true; }
};

// A stand-in for the ride skeleton: one part, the ten rides and the hat skins.
std::shared_ptr<const engine::SkeletonData> RideFixture(engine::Log& log) {
    // The body stands in the default skin alone and the skins "1" to "15" add just a hat, so the
    // body has to show through from the default skin whichever hat is worn.
    std::string skins = R"("default": {"body": {"body": {"width": 200, "height": 300}}})";
    for (int i = 1; i <= 15; ++i)
        skins += ", \"" + std::to_string(i) +
                 R"(": {"hat": {"hat": {"y": 200, "width": 100, "height": 60}}})";
    std::string animations;
    // The names come from the game's own list, so each ride index finds its animation here too.
    // Each one lasts 1 s, shorter than the 4 s ride, so it has to loop to fill it.
    for (const char* name : game::ActivityFinish::Animations)
        animations += std::string(animations.empty() ? "" : ", ") + "\"" + name +
                      R"(": {"duration": 1, "bones": {"root": {"rotate": [[0, 0], [1, 10]]}}})";
    const std::string json = R"({"name": "ride_fixture", "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                  {"name": "hat", "bone": "root", "attachment": "hat"}],
        "skins": {)" + skins +
                             R"(}, "animations": {)" + animations + "}}";
    return engine::SkeletonData::Parse(std::string_view(json), log, "ride fixture");
}

// The test mini-game as a page of the app under a UI root (so the riding mascot can be
// tapped), with a real Scaler on a 1920 x 1080 screen and the celebration template set.
struct Finish : testing::Test, sortingtest::SortingWorld {
    sortingtest::TestSortingPage* page = nullptr;

    Finish() {
        // A short sound is written for each name a tap may play, so the count works whichever of
        // them is chosen.
        for (const char* name : game::ActivityFinish::TapSounds)
            assets.Write(std::string("Sounds/") + name + ".wav", test::TempAssets::Wav(0.2));
        engine::Scene& scene = world.Scene();
        engine::SceneObject& ui = scene.CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
        ui.AddComponent<engine::UICamera>();
        root->GetTransform().SetParent(&ui.GetTransform(), false);

        engine::SceneObject& object = scene.CreateObject("TestGame", &root->GetTransform());
        // The page stays off while its components and fields are filled in, so nothing on it wakes
        // half set up; navigating to it turns it on.
        object.SetActive(false);
        page = &object.AddComponent<sortingtest::TestSortingPage>();
        page->ManipulationReporter = &object.AddComponent<WholeScreenReporter>();
        engine::SceneObject& content = scene.CreateObject("Content", &object.GetTransform());
        page->Scaler = &content.AddComponent<orvanta::Scaler>();
        page->ItemsContainer = scene.CreateObject("Items", &content.GetTransform()).GetTransform();
        page->SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
        page->ActivityFinishTemplate =
            game::ActivityFinishScene::MakeTemplate(RideFixture(world.Log()), nullptr);
        // Loads after the tree is complete; the 2 s then bring the app to its start page before a
        // test opens the game.
        scene.Load();
        world.StepSeconds(2);
    }

    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
    game::OptionsProvider& Options() { return *app->AppOptions; }
    bool OnStartPage() { return Nav().ActivePage() == app->StartPage.Get(); }
    void Open(const std::string& arg = "0 1") {
        // The counter is read before navigating, so a game that starts during the navigation is
        // noticed. The loop then runs until the count changes, at most 600 frames.
        const int games = page->Games;
        Nav().NavigateTo(*page, std::any(arg));
        for (int i = 0; i < 600 && page->Games == games; ++i)
            world.StepFrames(1);
    }
    // Finishes the level, waits for the ride to begin and answers it.
    game::ActivityFinish* FinishLevel(const std::string& arg = "0 1") {
        Open(arg);
        page->GoBack(2);
        // Just past the 2 s delay given to GoBack, so the ride is about 0.05 s old when a test
        // gets it. The answer is null if no ride has begun.
        world.StepSeconds(2.05);
        return page->GetActivityFinish();
    }
    // One whole level: its ride, then back on the start page.
    int Ride() {
        game::ActivityFinish* finish = FinishLevel();
        // -1 stands for a level that ended without a ride, so it cannot be taken for ride 0.
        const int ride = finish ? finish->GetAnimationIndex() : -1;
        // The 4 s ride and the way back to the start page, which must be reached before the next
        // level can be opened.
        world.StepSeconds(4.5);
        EXPECT_TRUE(OnStartPage()) << "ride " << ride;
        return ride;
    }
    // The skeleton's own transform, which moves, turns and is mirrored during the ride; the
    // celebration object around it is a separate one.
    engine::Transform& Mascot(game::ActivityFinish& finish) {
        return finish.Skeleton->GetTransform();
    }
    // Adds up all the tap sounds, because the tests care how many were played and not which.
    std::size_t TapSoundsPlayed() {
        std::size_t n = 0;
        for (const char* name : game::ActivityFinish::TapSounds)
            n += Started(name);
        return n;
    }
};

TEST_F(Finish, TheRideBeginsAfterTheDelayUnderTheScalerAndTheMapFollowsWhenItHasCrossed) {
    Open();
    page->GoBack(2);
    EXPECT_EQ(Started("level_done"), 1u);
    world.StepSeconds(1.9);
    EXPECT_EQ(page->GetActivityFinish(), nullptr) << "still waiting";
    // 1.9 + 0.15 s puts the clock just past the delay of 2 s, so the ride has to begin between
    // these two looks.
    world.StepSeconds(0.15);
    game::ActivityFinish* finish = page->GetActivityFinish();
    ASSERT_NE(finish, nullptr);
    // Under the Scaler the ride is scaled with the page's content, and its own scale stays 1.
    EXPECT_EQ(finish->GetTransform().GetParent(), &page->Scaler->GetTransform());
    EXPECT_EQ(finish->GetTransform().GetLocalScale().x, 1);
    const std::shared_ptr<engine::TrackEntry> entry = finish->Skeleton->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(
        entry->GetAnimationName(),
        game::ActivityFinish::Animations[static_cast<std::size_t>(finish->GetAnimationIndex())]);
    EXPECT_TRUE(entry->GetLoop());
    EXPECT_EQ(finish->Skeleton->GetSkinName(), "default");

    // The ride is now about 3.75 s old and must still run; the 0.6 s after it take it past 4 s.
    world.StepSeconds(3.7);
    EXPECT_EQ(Nav().ActivePage(), page) << "the ride lasts 4 s";
    EXPECT_NE(page->GetActivityFinish(), nullptr);
    world.StepSeconds(0.6);
    EXPECT_TRUE(OnStartPage());
    EXPECT_EQ(page->GetActivityFinish(), nullptr) << "the celebration is destroyed";
    // Longer than a whole ride, so a second completion left waiting would have sent the app back
    // once more by now.
    world.StepSeconds(5);
    EXPECT_TRUE(OnStartPage()) << "one return only";
}

TEST_F(Finish, TheMascotWearsTheCurrentHat) {
    for (const auto& [hat, skin] :
         std::vector<std::pair<int, std::string>>{{0, "default"}, {1, "1"}, {7, "7"}, {15, "15"}}) {
        // Set before the level is finished, because the hat is chosen when the ride is shown. Hat
        // 0 is no hat and keeps the default skin; the others use the skin named by their number.
        Options().SetCurrentPlimoHat(hat);
        game::ActivityFinish* finish = FinishLevel();
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->Skeleton->GetSkinName(), skin);
        world.StepSeconds(4.5);
    }
}

TEST_F(Finish, RidesWalkThePagesShuffledOrderAndAFlyingPageTakesOnlyItsFlyingRidesInThatOrder) {
    // From cursor 0 a page that may show every ride shows its whole shuffled list in order.
    std::vector<int> order;
    for (int i = 0; i < 10; ++i)
        order.push_back(Ride());
    // Ten rides with ten different values mean that each came exactly once, so order is now the
    // page's full shuffled list.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 10u) << "each ride once";
    // The cursor counts on and is not wrapped when stored: 10 leads to place 10 % 10 = 0, which is
    // the first ride again.
    EXPECT_EQ(app->CurrentAnimationIndex, 10);
    EXPECT_EQ(Ride(), order[0]) << "the cycle starts again";

    page->PlimoMustFly = true;
    std::vector<int> expected;
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = 1; k <= order.size(); ++k) { // the cursor stands at position 1
            // Walks two full rounds from place 1 and keeps the flying rides. With ride 4 at place
            // 0, ride 1 at place 2 and ride 5 at place 7 this gives 1, 5, 4, 1, 5, 4.
            const int ride = order[k % order.size()];
            if (ride == 1 || ride == 4 || ride == 5) expected.push_back(ride);
        }
    std::vector<int> flown;
    for (int i = 0; i < 6; ++i)
        flown.push_back(Ride());
    EXPECT_EQ(flown, expected);
    // Includes the step from the first round into the second, where a repeat would be easiest to
    // miss.
    for (std::size_t i = 1; i < flown.size(); ++i)
        EXPECT_NE(flown[i], flown[i - 1]) << "consecutive levels differ";
}

TEST_F(Finish, TheRideCursorIsSharedByEveryPageForTheWholeRun) {
    // Set on the app and not on the page, so the page can move it to 4 just by reading and writing
    // the shared value.
    app->CurrentAnimationIndex = 3;
    Ride();
    EXPECT_EQ(app->CurrentAnimationIndex, 4) << "a page starts where the last ride left the cursor";
}

TEST_F(Finish, TwoTapsOnTheRidingMascotPlayOneSoundAndHurryItToTheSameEnd) {
    game::ActivityFinish* finish = FinishLevel();
    ASSERT_NE(finish, nullptr);
    world.StepSeconds(1);
    // End and direction are noted before the tap, so that a tap which chose a new path would be
    // caught.
    const Vector2 end = finish->GetTargetPosition();
    const int direction = finish->GetDirection();
    const Vector3 at = Mascot(*finish).GetLocalPosition();
    // The mascot's layout position is turned into a screen point through the page, since the tap
    // has to land on the moving figure.
    world.Tap(page->ToScreen({at.x, at.y}));
    EXPECT_EQ(TapSoundsPlayed(), 1u);
    EXPECT_EQ(finish->Skeleton->TimeScale, 2);
    // Read again, because the mascot has moved on since the first tap and the old point might miss
    // it.
    const Vector3 later = Mascot(*finish).GetLocalPosition();
    world.Tap(page->ToScreen({later.x, later.y}));
    EXPECT_EQ(TapSoundsPlayed(), 1u) << "once per ride";
    EXPECT_EQ(finish->GetTargetPosition(), end);
    EXPECT_EQ(finish->GetDirection(), direction);

    // The ride is little more than 1.5 s old here, so the return can come just from the hurried
    // end and not from the usual 4 s.
    world.StepSeconds(0.5);
    EXPECT_TRUE(OnStartPage()) << "0.5 s after the tap, not 4 s after the start";
    EXPECT_EQ(TapSoundsPlayed(), 1u);
}

TEST_F(Finish, LeavingDuringTheRideKeepsTheProgressAndEndsNothingLater) {
    game::ActivityFinish* finish = FinishLevel("5 2");
    ASSERT_NE(finish, nullptr);
    // Flag and coin are already stored while the ride is running, which is why leaving in the
    // middle of it loses nothing.
    EXPECT_TRUE(Options().GetLevelFlag(5));
    EXPECT_EQ(Options().GetCurrency(), 1);
    Nav().GoBack();
    world.StepSeconds(1);
    EXPECT_TRUE(OnStartPage());
    EXPECT_EQ(page->GetActivityFinish(), nullptr);
    // Outlasts the rest of the ride, so an end still pending from it would show itself here.
    world.StepSeconds(5);
    EXPECT_TRUE(OnStartPage()) << "no second return from the start page";
    EXPECT_TRUE(Options().GetLevelFlag(5));
    EXPECT_EQ(Options().GetOpenLevels(), 1);
}

// The celebration on its own, for the paths of each ride.
struct Paths : Finish {
    // Puts the celebration straight under the app's root, with no page to end or remove it. The
    // caller destroys it when it makes several in one test.
    game::ActivityFinish& Make() {
        engine::SceneObject& object =
            page->ActivityFinishTemplate->Instantiate(world.Scene(), &root->GetTransform());
        return *object.GetComponent<game::ActivityFinish>();
    }
};

TEST_F(Paths, TheBalloonsRideAlwaysRisesAtX750Unmirrored) {
    // Shown several times because other rides choose between paths; this one must come out the
    // same each time.
    for (int i = 0; i < 8; ++i) {
        game::ActivityFinish& finish = Make();
        finish.Show(0, 1);
        // Lower than any path, so the first comparison passes and each later one is against the
        // sample before.
        float lastY = -1e9f;
        // Four samples, the last at 3.6 s, all lie within the 4 s ride, so the balloons must still
        // be rising at each of them.
        for (int step = 0; step < 4; ++step) {
            world.StepSeconds(0.9);
            const Vector3 p = Mascot(finish).GetLocalPosition();
            EXPECT_FLOAT_EQ(p.x, 750);
            EXPECT_GT(p.y, lastY);
            lastY = p.y;
            EXPECT_EQ(Mascot(finish).GetLocalScale().x, 1);
            EXPECT_EQ(Mascot(finish).GetLocalEulerAngles().z, 0);
        }
        world.Scene().Destroy(finish.GetSceneObject());
    }
}

TEST_F(Paths, EachRideTakesOneOfItsOwnPathsFacingItsWayAndEndsAfterFourSeconds) {
    struct Case {
        int ride;
        std::set<std::pair<int, int>> ends; // (direction, end x) of the paths it may take
    };
    const std::vector<int> horizontal{0, 2, 3, 6, 7, 8, 9};
    std::vector<Case> cases{
        {1, {{1, 750}}}, {4, {{1, -800}, {-1, 750}}}, {5, {{1, -1700}, {-1, 1500}}}};
    // These seven rides cross the screen in either direction and share their end points, 1250 to
    // the right and -1250 to the left.
    for (int ride : horizontal)
        cases.push_back({ride, {{1, 1250}, {-1, -1250}}});
    for (const Case& c : cases) {
        // Gathers the paths that really came up. For the comparison at the end, twelve shows must
        // bring each listed path at least once and no other.
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 12; ++i) {
            game::ActivityFinish& finish = Make();
            int completed = 0;
            finish.OnComplete.Add([&completed] { ++completed; });
            finish.Show(0, c.ride);
            world.StepSeconds(0.5);
            const int direction = finish.GetDirection();
            const Vector2 end = finish.GetTargetPosition();
            seen.insert({direction, static_cast<int>(end.x)});
            // The direction doubles as the horizontal scale, so -1 mirrors the mascot to face the
            // way it travels.
            EXPECT_EQ(Mascot(finish).GetLocalScale().x, static_cast<float>(direction));
            const float angle = Mascot(finish).GetLocalEulerAngles().z;
            // Angles read from 0 to 360, so 345 is a tilt of -15. The mirrored ride to the left
            // needs the opposite tilt for the nose to point up.
            if (c.ride == 5)
                EXPECT_EQ(angle, direction == 1 ? 345 : 15) << "the plane climbs nose first";
            else
                EXPECT_EQ(angle, 0);
            // 0.5 + 3.3 = 3.8 s is just short of the end and the next 0.4 s pass it, which pins
            // the ride to about 4 s and its completion to a single call.
            world.StepSeconds(3.3);
            EXPECT_EQ(completed, 0) << "ride " << c.ride;
            world.StepSeconds(0.4);
            EXPECT_EQ(completed, 1) << "ride " << c.ride;
            const Vector3 p = Mascot(finish).GetLocalPosition();
            EXPECT_NEAR(p.x, end.x, 0.01);
            EXPECT_NEAR(p.y, end.y, 0.01);
            world.Scene().Destroy(finish.GetSceneObject());
        }
        EXPECT_EQ(seen, c.ends) << "ride " << c.ride;
    }
}

TEST_F(Finish, APagesGroundLinePutsTheGroundRidesOnItAndLeavesTheOtherPathsAlone) {
    // The fixture's body is 300 high around the skeleton's origin: its lowest point is 150 below.
    struct Case {
        const char* what;
        std::optional<float> ground;
        // The height of the skeleton's origin that sets the body's lowest point on the ground:
        // -530 + 150 = -380 and 120 + 150 = 270. Without a ground line the path stays at 0.
        float groundPathY;
    };
    const std::set<int> fromBelow{1, 4}; // rise from y = -850
    for (const Case& c : {Case{"no ground line", std::nullopt, 0}, Case{"a floor", -530.0f, -380},
                          Case{"a raised floor", 120.0f, 270}}) {
        page->RideGroundY = c.ground;
        std::set<int> seen;
        // Ten levels take the cursor once round the page's list, so each of the three cases meets
        // every ride.
        for (int level = 0; level < 10; ++level) {
            game::ActivityFinish* finish = FinishLevel();
            ASSERT_NE(finish, nullptr) << c.what;
            const int ride = finish->GetAnimationIndex();
            seen.insert(ride);
            const float startY = Mascot(*finish).GetLocalPosition().y;
            const float endY = finish->GetTargetPosition().y;
            if (ride == 5) {
                // A lower bound and not one value, so it leaves room for the plane's paths to end
                // at different heights.
                EXPECT_GE(endY, 1500) << c.what << ": the plane climbs off the top as before";
            } else if (fromBelow.contains(ride)) {
                // The ride has already run for about 0.05 s. At an even pace from -850 to 1600 in
                // 4 s that is some 31 units, so the mascot is near -819, and the limit of -800
                // allows for it.
                EXPECT_LT(startY, -800) << c.what << ": ride " << ride;
                EXPECT_EQ(endY, 1600) << c.what << ": ride " << ride;
            } else {
                EXPECT_NEAR(startY, c.groundPathY, 0.5) << c.what << ": ride " << ride;
                EXPECT_NEAR(endY, c.groundPathY, 0.5) << c.what << ": ride " << ride;
            }
            world.StepSeconds(4.5);
        }
        EXPECT_EQ(seen.size(), 10u) << c.what << ": every ride was seen";
    }
}

TEST_F(Paths, AnUnknownRideOrHatIsLoggedAndTheFirstRideOrTheOldSkinIsUsed) {
    game::ActivityFinish& finish = Make();
    // The hat comes first and the ride second. Both lie one or more past their ranges of 0 to 15
    // and 0 to 9, and each must be logged without stopping the other.
    finish.Show(16, 12);
    EXPECT_EQ(finish.GetAnimationIndex(), 0);
    EXPECT_TRUE(world.LogContains("no ride 12"));
    EXPECT_TRUE(world.LogContains("no skin \"16\""));
    ASSERT_NE(finish.Skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(finish.Skeleton->GetCurrent(0)->GetAnimationName(), "balloon");
}

TEST_F(Paths, DisablingTheCelebrationDestroysTheMascot) {
    game::ActivityFinish& finish = Make();
    // A Ref turns empty when its object is destroyed, which a plain pointer could not tell.
    engine::Ref<engine::SceneObject> mascot(finish.Skeleton->GetSceneObject());
    finish.Show(0, 3);
    finish.GetSceneObject().SetActive(false);
    // The destruction takes effect with the next frame and not inside SetActive.
    world.StepFrames(1);
    EXPECT_FALSE(mascot);
}

TEST(ShippedRide, EveryRideAndHatDrawsOnlyPartsItHasWithTheHatOnTheHead) {
    test::TestWorld world;
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &world.Log();
    const auto celebration = game::ActivityFinishScene::Build(art);
    engine::SceneObject& object = celebration->Instantiate(world.Scene());
    auto& finish = *object.GetComponent<game::ActivityFinish>();
    const engine::SkeletonData& data = *finish.Skeleton->GetSkeletonData();
    // The slot's index is used to look up its bone on the next line, so a missing hat slot, found
    // as a negative number, has to stop the test first.
    ASSERT_GE(data.FindSlot("hat"), 0);
    EXPECT_EQ(data.GetSlots()[static_cast<std::size_t>(data.FindSlot("hat"))].bone,
              data.FindBone("head"));
    engine::Atlas& atlas = *finish.Skeleton->GetAtlas();
    // Ten rides by sixteen hats make 160 shows on one celebration, so whatever a show leaves
    // behind for the next would be noticed too.
    for (int ride = 0; ride < 10; ++ride)
        for (int hat = 0; hat <= 15; ++hat) {
            finish.Show(hat, ride);
            world.StepSeconds(0.3);
            bool hatDrawn = false;
            for (const auto& drawn : finish.Skeleton->GetDrawnAttachments()) {
                EXPECT_TRUE(atlas.HasSprite(drawn.sprite)) << drawn.sprite;
                // Hat 7 must draw the sprite "hat_7"; hat 0 has none, so there the flag has to
                // stay false.
                hatDrawn = hatDrawn || drawn.sprite == "hat_" + std::to_string(hat);
            }
            EXPECT_EQ(hatDrawn, hat > 0) << "ride " << ride << ", hat " << hat;
            // Plimo's six parts (and the hat), and at least one part of the vehicle.
            EXPECT_GE(finish.Skeleton->GetDrawnAttachments().size(), hat > 0 ? 8u : 7u)
                << "ride " << ride;
        }
    EXPECT_EQ(world.LogCount(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);
}

TEST(ShippedRide, EveryRideEndsInThePoseItStartsWithSoItsLoopHasNoJump) {
    // Bones only: a stepped picture swap (the jetpack's flicker) may differ at the seam.
    test::TestWorld world;
    auto data = engine::SkeletonData::LoadFile(std::string(SORTING_GAME_RESOURCES) + "/" +
                                                   game::ActivityFinishScene::SkeletonPath,
                                               world.Log());
    auto& skeleton = world.Scene().CreateObject("Ride").AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(data);
    const int bones = static_cast<int>(data->GetBones().size());
    for (const char* ride : game::ActivityFinish::Animations) {
        // Played without looping: a looping track set to its full length could wrap to the start,
        // and the pose would be compared with itself.
        const std::shared_ptr<engine::TrackEntry> entry = skeleton.SetAnimation(0, ride, false);
        ASSERT_NE(entry, nullptr) << ride;
        // An animation without length would start and end in the same pose and pass for nothing.
        EXPECT_GT(entry->GetDuration(), 0.2f) << ride;
        skeleton.UpdatePose();
        std::vector<engine::Matrix4x4> first;
        // Copies the matrices, because the same skeleton is posed again below and the first pose
        // has to outlast that.
        for (int b = 0; b < bones; ++b)
            first.push_back(*skeleton.GetBoneMatrix(b));
        entry->SetTrackTime(entry->GetDuration());
        skeleton.UpdatePose();
        for (int b = 0; b < bones; ++b) {
            const engine::Matrix4x4& last = *skeleton.GetBoneMatrix(b);
            // Three rows of four hold a bone's rotation, scale and position; the fourth row of
            // such a matrix is constant and has nothing to compare.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    EXPECT_NEAR(first[static_cast<std::size_t>(b)].m[r][c], last.m[r][c], 0.01f)
                        << ride << ": bone " << data->GetBones()[static_cast<std::size_t>(b)].name;
        }
    }
}

} // namespace
