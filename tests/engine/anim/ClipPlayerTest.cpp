/*
 * Tests clip playback and clip parsing in small scenes that the test steps by hand. JSON is parsed
 * against a world's registered fields, and in the playback tests the clip goes to a player, is
 * started, and is advanced by known amounts of time. The results are read back from transforms,
 * component fields, received events and log lines. Fields have to be registered before a clip that
 * names them is parsed, because the lookup takes place during parsing. Each test builds its own
 * world, so neither log lines nor registrations carry over.
 */
#include "engine/anim/ClipPlayer.h"

#include "AnimWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipEventReceiver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Records clip events by name, as the hand hints take them.
class EventLog final : public Component, public ClipEventReceiver {
public:
    // Keeps arrival order and repeats, so comparing the whole vector checks order and count
    // together.
    std::vector<std::string> names;
    void OnClipEvent(const std::string& name) override { names.push_back(name); }
};

// A plain component with fields a clip may drive once they are registered.
class Gauge final : public Component {
public:
    // One field for each kind of value the field test drives: a blended float, a truncated int, a
    // held string and a blended colour.
    float Level = 0;
    int Depth = 0;
    std::string Frame;
    Color Tint;
};

// An object with a player and an event log, plus a child named "View". Tracks with "path": "View"
// drive the child; tracks without a path drive the object that carries the player.
struct ClipWorld : AnimWorld {
    // These initializers use the scene of the base class, which is constructed first. The object
    // must stay declared before the child, which takes its transform as parent.
    SceneObject& object = scene.CreateObject("Item");
    SceneObject& child = scene.CreateObject("View", &object.GetTransform());
    ClipPlayer* player = nullptr;
    EventLog* events = nullptr;

    // The log sits on the same object as the player, where it receives the player's events.
    // Automatic start is turned off before any step, so time counts from the test's own Play call.
    ClipWorld() {
        events = &object.AddComponent<EventLog>();
        player = &object.AddComponent<ClipPlayer>();
        player->PlayAutomatically = false;
    }
    // The player finds the clip by the "name" in the JSON, not by the file name passed here. The
    // returned reference relies on the player keeping the clip, since the local pointer ends with
    // this call.
    const AnimationClip& Add(const std::string& json) {
        auto clip = AnimationClip::Parse(std::string_view(json), fields, log, "test.json");
        player->AddClip(clip);
        return *clip;
    }
    Vector3 ViewPosition() const { return child.GetTransform().GetLocalPosition(); }
    float ViewRotation() const { return child.GetTransform().GetLocalEulerAngles().z; }
};
} // namespace

TEST(ClipPlayer, SamplesTransformTracksAtAndBetweenKeys) {
    ClipWorld w;
    w.Add(R"({"name": "move", "tracks": [
        {"path": "View", "property": "position", "keys": [[0, [0, 0]], [1, [64, 128]]]},
        {"path": "View", "property": "rotation", "keys": [[0, 0, "step"], [0.5, 90, "step"], [1, 180]]},
        {"path": "View", "property": "scale", "keys": [[0, 1, "smooth"], [1, 2]]}]})");
    // The position keys hold only x and y, so a z of 7 set beforehand shows whether sampling
    // overwrites the third component.
    w.child.GetTransform().SetLocalPosition({0, 0, 7});
    ASSERT_TRUE(w.player->Play("move"));
    struct Case {
        int frames; // 1/64 s each, counted from the start
        float x, y, rotation, scale;
    };
    const Case cases[] = {
        {16, 16, 32, 0, 1.15625f},  // a quarter: linear x and y, step still 0, smooth 3u^2 - 2u^3
        {32, 32, 64, 90, 1.5f},     // the middle key of the step track
        {48, 48, 96, 90, 1.84375f}, // between step keys the earlier value holds
        {64, 64, 128, 180, 2},      // the end
    };
    int done = 0;
    for (const auto& c : cases) {
        // The frame counts in the table are totals from the start, so only the difference is
        // stepped: 16 frames, or 0.25 s, for each row.
        w.StepFrames(c.frames - done);
        done = c.frames;
        EXPECT_NEAR(w.ViewPosition().x, c.x, 1e-3f) << c.frames;
        EXPECT_NEAR(w.ViewPosition().y, c.y, 1e-3f) << c.frames;
        EXPECT_FLOAT_EQ(w.ViewPosition().z, 7) << "an unkeyed z stays";
        EXPECT_NEAR(w.ViewRotation(), c.rotation, 1e-3f) << c.frames;
        EXPECT_NEAR(w.child.GetTransform().GetLocalScale().x, c.scale, 1e-3f) << c.frames;
        EXPECT_NEAR(w.child.GetTransform().GetLocalScale().y, c.scale, 1e-3f) << c.frames;
    }
    EXPECT_FALSE(w.player->IsPlaying()) << "a clip that plays once ends";
    // Moves the child off the clip's last pose of (64, 128). If the ended clip still wrote, the
    // next step would bring x back to 64.
    w.child.GetTransform().SetLocalPosition({5, 5, 0});
    w.Step();
    EXPECT_FLOAT_EQ(w.ViewPosition().x, 5) << "an ended clip no longer writes";
    EXPECT_EQ(w.Warnings(), 0u);
}

TEST(ClipPlayer, HoldKeepsTheLastValueAndKeepsPlaying) {
    ClipWorld w;
    w.Add(R"({"name": "press", "wrap": "hold", "tracks": [
        {"property": "rotation", "keys": [[0, 0], [0.25, 30]]}]})");
    w.player->Play("press");
    // 40 frames are 0.625 s, well past the last key at 0.25 s.
    w.StepFrames(40);
    EXPECT_TRUE(w.player->IsPlaying());
    EXPECT_NEAR(w.object.GetTransform().GetLocalEulerAngles().z, 30, 1e-4f);
    // Disturbs the pose on purpose: a held clip writes its last value again in the next step,
    // unlike a clip that has ended.
    w.object.GetTransform().SetLocalEulerAngles({0, 0, 5});
    w.Step();
    EXPECT_NEAR(w.object.GetTransform().GetLocalEulerAngles().z, 30, 1e-4f)
        << "the held pose is kept";
}

TEST(ClipPlayer, EventsFireOncePerPassEvenWhenAFrameJumpsOverSeveral) {
    ClipWorld w;
    // Events at the start, inside and at the end of a 0.25 s loop.
    w.Add(R"({"name": "tick", "wrap": "loop", "duration": 0.25,
              "events": [[0, "Start"], [0.125, "Middle"], [0.25, "End"]]})");
    // Declared before the subscription whose handler refers to it, so it is destroyed after that
    // subscription.
    std::vector<std::string> viaEvent;
    Subscription s =
        w.player->ClipEvent.Subscribe([&](const std::string& n) { viaEvent.push_back(n); });
    w.player->Play("tick");
    // The steps in this test are multiples of 1/64 s, which binary floating point stores exactly.
    // That lets a step land on an event time without rounding to either side.
    w.Step(1.0 / 64);
    EXPECT_EQ(w.events->names, (std::vector<std::string>{"Start"}));
    w.Step(0.125 - 1.0 / 64); // lands exactly on Middle
    EXPECT_EQ(w.events->names, (std::vector<std::string>{"Start", "Middle"}));
    w.Step(0.0625);
    EXPECT_EQ(w.events->names.size(), 2u) << "nothing between Middle and End";
    // One long frame of 0.5 s from 0.1875: the rest of this pass, a whole pass, and the
    // start of the next one up to its middle.
    w.scene.GetTime().SetMaximumDeltaTime(1);
    // Only the receiver's list is cleared. The subscriber's list keeps its first two names, which
    // is why it holds 2 + 6 = 8 after the long frame.
    w.events->names.clear();
    // Runs from 0.1875 to 0.6875 s and crosses 0.25 (End and Start), 0.375 (Middle), 0.5 (End and
    // Start) and 0.625 (Middle). The maximum frame time is raised first because these six events
    // need the full half second.
    w.Step(0.5);
    EXPECT_EQ(w.events->names,
              (std::vector<std::string>{"End", "Start", "Middle", "End", "Start", "Middle"}));
    EXPECT_EQ(viaEvent.size(), 8u) << "the ClipEvent subscribers see the same events";
    w.events->names.clear();
    // 0.6875 + 0.0625 = 0.75 s is exactly three passes, so the end of one pass and the start of
    // the next fall in the same frame.
    w.Step(0.0625);
    EXPECT_EQ(w.events->names, (std::vector<std::string>{"End", "Start"}))
        << "a pass that begins exactly now";
    w.Step(0.0625);
    EXPECT_EQ(w.events->names.size(), 2u) << "its start event does not fire again";
    EXPECT_TRUE(w.player->IsPlaying());
}

TEST(ClipPlayer, AnEventAtTheEndOfAOnceClipFiresOnceAndPlayRestartsFromTheBeginning) {
    ClipWorld w;
    // With no tracks and no "duration", the event at 0.5 s is the only time the clip contains.
    w.Add(R"({"name": "taps", "events": [{"time": 0.5, "name": "Finished"}]})");
    w.player->Play("taps");
    // Steps a full second, twice the event's time, so a second firing after the end would show up
    // in the list.
    w.StepFrames(64);
    EXPECT_EQ(w.events->names, (std::vector<std::string>{"Finished"}));
    EXPECT_FALSE(w.player->IsPlaying());
    // Play without a name starts the default clip, here the only one.
    EXPECT_TRUE(w.player->Play());
    EXPECT_TRUE(w.player->IsPlaying("taps"));
    // Halfway to the event after the restart, so the count has to stay at 1. The next quarter
    // second reaches 0.5 s and raises it to 2.
    w.Step(0.25);
    EXPECT_EQ(w.events->names.size(), 1u);
    w.Step(0.25);
    EXPECT_EQ(w.events->names.size(), 2u);
}

TEST(ClipPlayer, DefaultClipAutomaticStartStopAndDisable) {
    ClipWorld w;
    w.Add(
        R"({"name": "idle", "wrap": "loop", "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 64]]}]})");
    // A second clip with a different speed makes a wrong default visible: after 16 frames it would
    // give 2.5 degrees instead of 16.
    w.Add(R"({"name": "other", "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 10]]}]})");
    SceneObject& auto_ = w.scene.CreateObject("Auto");
    auto& autoPlayer = auto_.AddComponent<ClipPlayer>();
    autoPlayer.AddClip(AnimationClip::Parse(
        std::string_view(
            R"({"name": "spin", "wrap": "loop", "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 64]]}]})"),
        w.fields, w.log, "spin.json"));
    // One step is enough for the automatic start. The fixture's own player has that setting off
    // and stays idle in the same step.
    w.Step();
    EXPECT_TRUE(autoPlayer.IsPlaying("spin")) << "PlayAutomatically starts the default clip";
    EXPECT_FALSE(w.player->IsPlaying());

    EXPECT_TRUE(w.player->Play());
    EXPECT_TRUE(w.player->IsPlaying("idle")) << "the first clip added is the default";
    // 64 degrees per second for 16/64 s gives 16 degrees.
    w.StepFrames(16);
    EXPECT_NEAR(w.object.GetTransform().GetLocalEulerAngles().z, 16, 1e-3f);
    w.player->SetEnabled(false);
    // The same time again while disabled: the angle stays at 16 instead of going on to 32, and it
    // is not reset to 0 either.
    w.StepFrames(16);
    EXPECT_FALSE(w.player->IsPlaying()) << "disabling stops the clip";
    EXPECT_NEAR(w.object.GetTransform().GetLocalEulerAngles().z, 16, 1e-3f);
    w.player->SetEnabled(true);
    EXPECT_FALSE(w.player->Play("missing"));
    EXPECT_TRUE(w.log.Contains("no clip \"missing\""));
    // Starts the clip again after the disable and the refused name, so that Stop has something to
    // end.
    w.player->Play("idle");
    w.player->Stop();
    EXPECT_FALSE(w.player->IsPlaying());
}

TEST(ClipPlayer, RegisteredFieldsAreDrivenByName) {
    ClipWorld w;
    // Must come before the Add call below, because parsing looks up component and field names in
    // this registry.
    w.fields.Register<Gauge>("Gauge")
        .Field("Level", &Gauge::Level)
        .Field("Depth", &Gauge::Depth)
        .Field("Frame", &Gauge::Frame)
        .Field("Tint", &Gauge::Tint);
    // Lets a track say "property": "depth" in place of the component and field pair; the second
    // track below uses it.
    w.fields.Alias("depth", "Gauge", "Depth");
    auto& gauge = w.child.AddComponent<Gauge>();
    w.Add(R"({"name": "fields", "tracks": [
        {"path": "View", "component": "Gauge", "field": "Level", "keys": [[0, 0], [1, 1]]},
        {"path": "View", "property": "depth", "keys": [[0, 0], [1, 10]]},
        {"path": "View", "component": "Gauge", "field": "Frame", "keys": [[0, "star_1"], [0.5, "star_2"], [0.75, null]]},
        {"path": "View", "component": "Gauge", "field": "Tint", "keys": [[0, "#ff000000"], [1, "#ff0000ff"]]}]})");
    w.player->Play("fields");
    w.StepFrames(24); // 0.375 s
    EXPECT_NEAR(gauge.Level, 0.375f, 1e-5f);
    EXPECT_EQ(gauge.Depth, 3) << "3.75 truncated, as widget depths are";
    EXPECT_EQ(gauge.Frame, "star_1");
    EXPECT_NEAR(gauge.Tint.a, 0.375f, 1e-5f);
    EXPECT_FLOAT_EQ(gauge.Tint.r, 1);
    // 40 frames in total are 0.625 s, between the keys at 0.5 and 0.75. Text has no in-between
    // values, so the earlier key holds.
    w.StepFrames(16);
    EXPECT_EQ(gauge.Frame, "star_2");
    // 56 frames in total are 0.875 s, past the null key at 0.75.
    w.StepFrames(16);
    EXPECT_EQ(gauge.Frame, "") << "null shows no sprite";
    EXPECT_EQ(w.Warnings(), 0u);
}

TEST(AnimationClip, BadFilesAndTracksAreOneLogLineEachAndNeverFatal) {
    // The input, a part of the message it must log, and the number of tracks left after parsing.
    struct Case {
        const char* json;
        const char* logged;
        std::size_t tracks;
    };
    // A bad key or curve costs its whole track, so those rows expect 0, even when an earlier key
    // was valid. A bad "wrap" or a late event leaves the track in place, so those expect 1.
    const Case cases[] = {
        {"{ not json", "bad.json: not valid JSON; using an empty clip", 0},
        {"[1, 2]", "bad.json: the document must be an object", 0},
        {R"({"tracks": [{"property": "wobble", "keys": [[0, 1]]}]})", "unknown property \"wobble\"",
         0},
        {R"({"tracks": [{"property": "rotation", "keys": [[0, 1], ["x", 2]]}]})",
         "track 0: key 1:", 0},
        {R"({"tracks": [{"property": "rotation", "keys": [[0, [1, 2]]]}]})", "cannot take 2 values",
         0},
        {R"({"tracks": [{"property": "position", "keys": [[0, [1, 2]], [1, [1, 2, 3, 4, 5]]]}]})",
         "key 1:", 0},
        {R"({"wrap": "sometimes", "tracks": [{"property": "rotation", "keys": [[0, 1]]}]})",
         "\"wrap\" must be", 1},
        {R"({"events": [[-1, "Early"]], "tracks": [{"property": "rotation", "keys": [[0, 1, "bouncy"]]}]})",
         "the curve must be", 0},
        {R"({"duration": 0.5, "events": [[0.75, "Late"]], "tracks": [{"property": "rotation", "keys": [[0, 1]]}]})",
         "event \"Late\" at 0.750000 s comes after the end", 1},
        // Found by the clip fuzz target: a path that was not text ended the program.
        {R"({"tracks": [{"path": ["Seat"], "property": "position", "keys": [[0, [0, 0]]]},
                        {"path": "Seat", "property": "rotation", "keys": [[0, 1]]}]})",
         "track 0: \"path\" must be text; left out", 1},
    };
    for (const auto& c : cases) {
        // A new world for each row, so a message logged by an earlier row cannot satisfy this one.
        AnimWorld w;
        auto clip = AnimationClip::Parse(std::string_view(c.json), w.fields, w.log, "bad.json");
        ASSERT_TRUE(clip) << c.json;
        EXPECT_TRUE(w.log.Contains(c.logged))
            << c.json << "\n"
            << (w.log.Lines().empty() ? "" : w.log.Lines().back().message);
        EXPECT_EQ(clip->GetTracks().size(), c.tracks) << c.json;
        // None of the inputs sets a "name", so the clip takes the file name without its extension.
        EXPECT_EQ(clip->GetName(), "bad");
    }
    AnimWorld w;
    // An unreadable file still yields a clip object, with a duration of 0, so callers can read it
    // without a null check.
    auto missing = AnimationClip::LoadFile("/nonexistent/clip.json", w.fields, w.log);
    EXPECT_EQ(missing->GetDuration(), 0);
    EXPECT_TRUE(w.log.Contains("/nonexistent/clip.json: cannot be read"));
}

TEST(AnimationClip, MissingTargetsAreLoggedWhenTheClipStartsAndSkipped) {
    ClipWorld w;
    // The track with the missing target comes first, which shows that skipping it does not stop
    // the one after it.
    w.Add(R"({"name": "lost", "tracks": [
        {"path": "Nowhere", "property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "View", "property": "rotation", "keys": [[0, 0], [1, 90]]}]})");
    w.player->Play("lost");
    // 32 frames are 0.5 s, half of the 90 degree turn.
    w.StepFrames(32);
    EXPECT_TRUE(w.log.Contains("no object \"Nowhere\""));
    EXPECT_NEAR(w.ViewRotation(), 45, 1e-3f);
    w.player->Play("lost");
    w.player->Play("lost");
    EXPECT_EQ(w.Warnings(), 1u) << "playing it again does not repeat the line";
}

TEST(AnimationClip, TheExampleClipLoadsCleanly) {
    AnimWorld w;
    auto clip =
        AnimationClip::LoadFile(AnimWorld::AssetPath("Clips/example_pop.json"), w.fields, w.log);
    EXPECT_EQ(w.Warnings(), 0u) << (w.log.Lines().empty() ? "" : w.log.Lines().back().message);
    EXPECT_EQ(clip->GetName(), "example_pop");
    EXPECT_GT(clip->GetDuration(), 0);
    EXPECT_FALSE(clip->GetTracks().empty());
}
