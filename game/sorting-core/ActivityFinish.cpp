/*
 * Sends the mascot across the screen and reports when the crossing is over. Show picks a random
 * path among those that suit the ride, prepares the skeleton and hands both ends to Move, which
 * drives the position with a storyboard. Move also stores the target and direction, because a tap
 * calls it again from the mascot's current place with a shorter time. Both the full ride and the
 * hurried one therefore end through the same Completed handler and OnComplete.
 */
#include "game/sorting-core/ActivityFinish.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector2;

// The index lists point into Animations. Rides 4 and 5 have two paths each, ride 1 has one, and
// the seven ground rides share the last two. Every index from 0 to 9 must stay in at least one
// list, since Show draws from the matches without checking for an empty result.
std::vector<ActivityFinish::PlimoFinalAnimationArgs> ActivityFinish::Paths() {
    const std::vector<int> horizontal{0, 2, 3, 6, 7, 8, 9};
    return {
        {{1}, {750, -850}, {750, 1600}, 1, {}},
        {{4}, {-800, -850}, {-800, 1600}, 1, {}},
        {{4}, {750, -850}, {750, 1600}, -1, {}},
        {{5}, {1500, -500}, {-1700, 1700}, 1, {0, 0, 345}},
        {{5}, {-1700, -400}, {1500, 1500}, -1, {0, 0, 15}},
        {horizontal, {-1250, 0}, {1250, 0}, 1, {}, true},
        {horizontal, {1250, 0}, {-1250, 0}, -1, {}, true},
    };
}

// Button is read only here, so one assigned after Awake gets no tap handler. The media player is
// optional; without it a tap is silent but still hurries the ride.
void ActivityFinish::Awake() {
    if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
    if (Button)
        _click = Button->Click.Subscribe(
            [this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OnPlimoTapped(); });
    else
        GetScene().GetLog().Warning("ActivityFinish has no button; the mascot cannot be tapped",
                                    GetName());
}

// Disabling ends the mascot for good: its scene object is destroyed, not just hidden.
void ActivityFinish::OnDisable() {
    _click.Release();
    if (Skeleton) GetScene().Destroy(Skeleton->GetSceneObject());
}

void ActivityFinish::Show(int hatIndex, int animationIndex) {
    engine::Log& log = GetScene().GetLog();
    if (animationIndex < 0 || animationIndex >= static_cast<int>(Animations.size())) {
        log.Warning("ActivityFinish: no ride " + std::to_string(animationIndex) + "; riding 0",
                    GetName());
        // Replaced before any use, because the index is looked up in the paths and then subscripts
        // Animations.
        animationIndex = 0;
    }
    _animationIndex = animationIndex;
    _plimoTapped = false;

    std::vector<PlimoFinalAnimationArgs> suited;
    // Paths() returns a fresh vector that lives until the loop ends, so its entries can be moved
    // out instead of copied.
    for (PlimoFinalAnimationArgs& path : Paths())
        if (std::ranges::find(path.AnimationIndexes, animationIndex) != path.AnimationIndexes.end())
            suited.push_back(std::move(path));
    PlimoFinalAnimationArgs path =
        orvanta::ListExtendedMethods::GetRandomItem(suited, GetScene().GetRandom());

    if (!Skeleton) {
        log.Error("ActivityFinish has no skeleton; the ride is not shown", GetName());
        if (path.OnGround && GroundY) path.From.y = path.To.y = *GroundY;
        // The storyboard runs even with nothing to move, so OnComplete still comes after
        // RideSeconds and whoever waits for it can go on.
        Move(path.From, path.To, path.Direction, RideSeconds);
        return;
    }
    // An unknown hat leaves the skin as it was (with a log line from the skeleton).
    Skeleton->SetSkin(hatIndex == 0 ? std::string("default") : std::to_string(hatIndex));
    // Undoes the double speed that a tap on an earlier ride leaves behind.
    Skeleton->TimeScale = 1;
    Skeleton->ClearTracks();
    // Has to come before RideDepth below, which measures the pose of the animation set here.
    Skeleton->SetAnimation(0, Animations[static_cast<std::size_t>(animationIndex)], true);
    Skeleton->GetTransform().SetLocalEulerAngles(path.Angle);
    // The vehicles differ in height, so each stands on the floor by its own lowest point.
    if (path.OnGround && GroundY) path.From.y = path.To.y = *GroundY + RideDepth();
    Move(path.From, path.To, path.Direction, RideSeconds);
}

// Needs a skeleton, which Show has checked by then. The pose is updated first so that the bounds
// belong to the new ride. A lowest point of y = -120 gives 120, so with a floor at -400 the origin
// goes to -280. A pose wholly above its origin, or one without bounds, gives 0.
float ActivityFinish::RideDepth() const {
    Skeleton->UpdatePose();
    engine::Rect bounds;
    return Skeleton->TryGetPoseBounds(bounds) ? std::max(0.0f, -bounds.y) : 0.0f;
}

void ActivityFinish::Move(Vector2 from, Vector2 to, int direction, float duration) {
    _targetPosition = to;
    _direction = direction;
    engine::Ref<engine::Transform> mascot;
    if (Skeleton) {
        mascot = Skeleton->GetTransform();
        // -1 mirrors the mascot to face the way it rides.
        mascot->SetLocalScale({static_cast<float>(direction), 1, 0});
    }
    // Two storyboards running together would both write the mascot's position, so the earlier one
    // stops first.
    if (_storyboard) _storyboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& animation = storyboard.Add<orvanta::Vector2Animation>();
    animation.From = from;
    animation.To = to;
    animation.Duration = engine::Seconds(duration);
    animation.Tick.Add([mascot](const orvanta::SimpleAnimationBase::Value& v) {
        const Vector2 p = std::get<Vector2>(v);
        if (mascot) mascot->SetLocalPosition({p.x, p.y, 0});
    });
    storyboard.Completed.Add(
        [this](orvanta::Storyboard*, const engine::EventArgs&) { OnComplete.Invoke(); });
    _storyboard = storyboard;
    storyboard.Begin();
}

void ActivityFinish::OnPlimoTapped() {
    // Without this guard each further tap would start another half-second run and put off the end
    // of the ride.
    if (_plimoTapped) return;
    _plimoTapped = true;
    if (_mediaPlayer) {
        const std::vector<std::string> sounds(TapSounds.begin(), TapSounds.end());
        _mediaPlayer->PlaySound(
            orvanta::ListExtendedMethods::GetRandomItem(sounds, GetScene().GetRandom()), false,
            false);
    }
    if (!Skeleton) return;
    Skeleton->TimeScale = HurryTimeScale;
    const engine::Vector3 p = Skeleton->GetTransform().GetLocalPosition();
    // Whatever distance is left takes HurrySeconds: tapped at x = 0 on the way to 1250, the mascot
    // covers those 1250 units in half a second. Starting from its present position avoids a jump.
    Move({p.x, p.y}, _targetPosition, _direction, HurrySeconds);
}

} // namespace game
