/*
 * Runs the mascot through its states by chaining skeleton completions and timers: idle with now
 * and then a special animation, the change into a sphere, the flight, and the landing back into
 * idle. The states share the one _completed subscription, so entering a new one drops what the
 * last was waiting for. SetTransformationIn turns on the particles and the looped flying sound,
 * and Move turns both off on landing, so a flight belongs after it. Draw order is kept apart from
 * this, in _depth and _drawnDepth.
 */
#include "game/levels-map/Plimo.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/path/BezierPath.h"
#include "engine/ui/UIRenderQueue.h"
#include "engine/ui/UIWidget.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

#include <string>
#include <utility>

namespace game {

void Plimo::OnEnable() {
    if (Particle) Particle->SetActive(false);
}

MediaPlayer* Plimo::Player() {
    // Looked up on first need and tried again at each call until the application has a player;
    // until then sounds are skipped.
    if (!_mediaPlayer)
        if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
    return _mediaPlayer.get();
}

void Plimo::Sound(const char* name, bool looped) {
    if (MediaPlayer* player = Player()) player->PlaySound(name, false, looped);
}

orvanta::DispatcherTimer& Plimo::NewTimer(engine::Ref<orvanta::DispatcherTimer>& slot,
                                          double seconds) {
    // The old timer goes before the new one is added, so a slot never has two ticking. The new one
    // is returned unstarted: the caller subscribes first and then calls Begin.
    if (slot) {
        slot->Stop();
        GetScene().Destroy(*slot);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(seconds);
    slot = timer;
    return timer;
}

void Plimo::UpdateHatView(int index) {
    if (!Skeleton) return;
    // Skins are named by number except the first: index 0 wears "default", index 3 wears "3".
    Skeleton->SetSkin(index == 0 ? "default" : std::to_string(index));
}

void Plimo::UpdatePlimoPosition(const PlimoData& plimoSettings) {
    if (plimoSettings.Target) GetTransform().SetLocalPosition(plimoSettings.Target->GetLocalPosition());
    const engine::Vector3 scale = GetTransform().GetLocalScale();
    // Only the horizontal scale is replaced, so a RotationX of -1 mirrors the mascot and its
    // height stays.
    GetTransform().SetLocalScale({plimoSettings.RotationX, scale.y, 0});
    SetDepth(plimoSettings.Depth);
}

void Plimo::OnComplete(std::function<void()> next) {
    _completed.Release();
    // Without a skeleton next is dropped, so callers that must go on handle that case themselves.
    if (!Skeleton) return;
    _completed = Skeleton->Completed.Subscribe([this, next = std::move(next)](engine::TrackEntry&) {
        // The handler may replace this subscription; keep the action alive while it runs.
        const std::function<void()> action = next;
        _completed.Release();
        if (action) action();
    });
}

void Plimo::SetPlimoIdle() {
    _completed.Release();
    if (Skeleton) {
        Skeleton->ClearTracks();
        Skeleton->SetAnimation(0, "plimo_idle", true);
    }
    // The integer Range leaves out its upper bound: the wait is 4, 5, 6 or 7 s, and the pick below
    // stays within the list.
    auto& timer = NewTimer(_timer, GetScene().GetRandom().Range(4, 8));
    _timerTick = timer.Tick.Subscribe([this](orvanta::DispatcherTimer*, const engine::EventArgs&) {
        if (!Skeleton || UniqueAnimations.empty()) return;
        const std::size_t pick = static_cast<std::size_t>(
            GetScene().GetRandom().Range(0, static_cast<int>(UniqueAnimations.size())));
        Skeleton->ClearTracks();
        if (!Skeleton->SetAnimation(0, UniqueAnimations[pick], false)) {
            SetPlimoIdle();
            return;
        }
        // Going back through SetPlimoIdle also replaces the timer with a new random wait.
        OnComplete([this] { SetPlimoIdle(); });
    });
    timer.Begin();
}

void Plimo::SetTransformationIn(std::function<void()> callback) {
    if (Particle) Particle->SetActive(true);
    // Drops the idle timer, whose tick would otherwise put a special animation over the
    // transformation.
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
        _timer.Reset();
    }
    Sound("plimo_out");
    // Draws the sphere in front of the map's layer; the landing sets the depth of the new icon.
    SetDepth(1);
    _callback = std::move(callback);
    if (!Skeleton) {
        GetScene().GetLog().Warning("Plimo has no skeleton; it flies at once", GetName());
        if (_callback) std::exchange(_callback, nullptr)();
        return;
    }
    Skeleton->ClearTracks();
    OnComplete([this] {
        Sound("plimo_sphere_fly", true);
        Skeleton->ClearTracks();
        Skeleton->SetAnimation(0, "plimo_transformation_idle", true);
        // Runs when the sphere is already looping, so the callback can start the flight at once.
        if (_callback) std::exchange(_callback, nullptr)();
    });
    if (!Skeleton->SetAnimation(0, "plimo_transformation_in", false)) {
        // Without the animation there is nothing to wait for.
        _completed.Release();
        if (_callback) std::exchange(_callback, nullptr)();
    }
}

void Plimo::MovePlimo(int index, int prevIndex, PlimoData plimoData, std::function<void()> callback) {
    StartRoutine(Move(index, prevIndex, std::move(plimoData), std::move(callback)));
}

engine::Routine Plimo::Move(int index, int prevIndex, PlimoData plimoData,
                            std::function<void()> callback) {
    _flying = true;
    co_await engine::NextFrame();
    if (Curve) {
        float t = Curve->GetTByPointIndex(prevIndex);
        const float end = Curve->GetTByPointIndex(index + 1);
        // The speed is in curve parameter per second: from t 0.2 to 0.5 it is 0.3, so a 0.02 s
        // frame adds 0.006. Going back it is negative, and direction flips both sides of the loop
        // test: from 0.5 to 0.2 it compares -0.5 with -0.2.
        const float speed = (end - t) / PlimoMoveDurationSec;
        const float direction = end >= t ? 1.0f : -1.0f;
        while (t * direction < end * direction) {
            t += speed * static_cast<float>(GetScene().GetTime().DeltaTime());
            GetTransform().SetPosition(Curve->GetPointAt(t));
            co_await engine::NextFrame();
        }
    } else {
        GetScene().GetLog().Warning("Plimo has no path; it lands at once", GetName());
    }
    _flying = false;
    // The last step may pass the end of the path a little; this puts the mascot exactly on its
    // Target, if there is one.
    UpdatePlimoPosition(plimoData);
    if (Particle) Particle->SetActive(false);
    if (MediaPlayer* player = Player()) player->StopSound("plimo_sphere_fly");
    Sound("plimo_in");
    if (Skeleton) {
        Skeleton->ClearTracks();
        OnComplete([this] { SetPlimoIdle(); });
        if (!Skeleton->SetAnimation(0, "plimo_transformation_out", false)) SetPlimoIdle();
    }
    if (callback) callback();
}

void Plimo::SetDepth(int depth) {
    _depth = depth;
    DrawAtDepth(depth);
}

void Plimo::DrawAtDepth(int depth) {
    _drawnDepth = depth;
    // Applies the new queue now instead of at the next late update.
    LateUpdate();
}

void Plimo::LateUpdate() {
    if (!UiSortOrder) return;
    // With the layer's queue at 3010 the mascot gets 3010 in front and 3009 behind.
    if (DepthLayer)
        UiSortOrder->SetRenderQueue(DepthLayer->GetRenderQueue() - (_drawnDepth != 0 ? 0 : 1));
    else
        UiSortOrder->SetRenderQueue(_drawnDepth != 0 ? FrontRenderQueue : BehindRenderQueue);
}

void Plimo::ChangeLayer(bool popupOpen) {
    // Opening and closing share one slot, so closing within 0.2 s discards the pending move to the
    // back. Only the drawn depth changes; _depth keeps the value to return to.
    auto& timer = NewTimer(_layerTimer, popupOpen ? 0.2 : 0.0);
    _layerTick =
        timer.Tick.Subscribe([this, popupOpen](orvanta::DispatcherTimer*, const engine::EventArgs&) {
            DrawAtDepth(popupOpen ? 0 : _depth);
        });
    timer.Begin();
}

} // namespace game
