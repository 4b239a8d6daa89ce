/*
 * Keeps the map's horizontal scroll in Background's local x and moves it by touch or by script.
 * While EnableMap's subscription is held, pointer reports reach OnManipulated, which turns the
 * finger's place into a target offset and starts DragStep or Glide; the two share _time, so a drag
 * step ends a running glide. MoveMap scrolls with a storyboard instead and then hands over to
 * Plimo. PlayOpenLevelAnimation chains a timer, the caller's action and the burst, then clears the
 * busy flag. Screen-to-layout sums divide by _scaleCoeff, which PlaceContainer refreshes at the
 * start and when the screen's width changes.
 */
#include "game/levels-map/MapController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/application/EntryPointBase.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/Stretch.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/levels-map/Plimo.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

using engine::Vector2;
using engine::Vector3;

// OnManipulated tests the flag itself, so a drag is refused even where no MapDisabler is set.
void MapController::SetIsMapBusy(bool busy) {
    _isMapBusy = busy;
    if (orvanta::EntryPointBase* app = orvanta::EntryPointBase::Current.Get())
        app->BackNavigationByEscape = !busy;
    if (MapDisabler) MapDisabler->SetActive(busy);
}

void MapController::Start() {
    PlaceContainer();
}

void MapController::Update() {
    // The screen may be resized at any time; the map's left edge stays at the screen's.
    if (GetScene().GetScreen().Width() != _screenWidth) PlaceContainer();
}

void MapController::PlaceContainer() {
    _screenWidth = GetScene().GetScreen().Width();
    _scaleCoeff = Scaler ? Scaler->GetTransform().GetLocalScale().x : 1.0f;
    // The coefficient is a divisor here, in ScrollRange and in ToLayout, so zero or less falls
    // back to 1. A 1920 wide screen at 0.75 puts the container at -1920 / 2 / 0.75 = -1280.
    if (_scaleCoeff <= 0) _scaleCoeff = 1;
    // The container lives in the scaled layout, so the half screen is given in layout units.
    if (Container) Container->SetLocalPosition({-_screenWidth / 2.0f / _scaleCoeff, 0, 0});
}

void MapController::OnDisable() {
    _manipulated.Release();
}

void MapController::PrepareTilesNearScreen(bool prepared) {
    if (!Background) return;
    std::vector<engine::UITexture*> tiles;
    Background->GetSceneObject().GetComponentsInChildren(tiles, true);
    for (engine::UITexture* tile : tiles)
        tile->SetPreparedNearScreen(prepared);
}

void MapController::EnableMap() {
    // Only a map that can scroll makes its next tiles ahead; while it slides in or out it
    // holds the tiles on screen alone.
    PrepareTilesNearScreen(true);
    if (!ManipulationReporter) return;
    _manipulated = ManipulationReporter->Manipulated.Subscribe(
        [this](orvanta::PointerManipulationReporterBase*, const std::vector<orvanta::Pointer>& p) {
            OnManipulated(p);
        });
}

void MapController::DisableMap() {
    PrepareTilesNearScreen(false);
    _manipulated.Release();
}

float MapController::GetOffset() const {
    return Background ? Background->GetTransform().GetLocalPosition().x : 0.0f;
}

void MapController::SetOffset(float x) {
    if (Background) Background->GetTransform().SetLocalPosition({x, 0, 0});
}

float MapController::ScrollRange() const {
    const float width = Background ? static_cast<float>(Background->GetWidth()) : 0.0f;
    // A 5000 wide map on a 1920 screen at 0.75 shows 2560 units and can scroll 2440. A map
    // narrower than the screen gives 0, which also keeps the lower bound of the clamps from rising
    // above their upper bound.
    return std::max(width - static_cast<float>(GetScene().GetScreen().Width()) / _scaleCoeff, 0.0f);
}

Vector2 MapController::ToLayout(Vector3 screenPoint) const {
    const Vector2 screen = orvanta::Stretch::ScreenSize(GetScene().GetScreen());
    // Moves the origin to the middle of the screen before scaling: on a 2000 wide screen at 0.5, x
    // 1500 becomes (1500 - 1000) / 0.5 = 1000.
    return {(screenPoint.x - screen.x / 2) / _scaleCoeff, (screenPoint.y - screen.y / 2) / _scaleCoeff};
}

Vector2 MapController::Limit(Vector2 target) const {
    return {std::clamp(target.x, -ScrollRange(), 0.0f), 0};
}

void MapController::StepToward(Vector2 target) {
    if (!Background) return;
    const Vector3 p = Background->GetTransform().GetLocalPosition();
    // The step is a share of the distance left, so the map slows as it nears the target: at Smooth
    // 5 a 0.02 s frame covers a tenth of it. The upper bound keeps a frame longer than 0.2 s from
    // overshooting.
    const float k =
        std::clamp(static_cast<float>(GetScene().GetTime().DeltaTime()) * Smooth, 0.0f, 1.0f);
    Background->GetTransform().SetLocalPosition(
        {p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k, 0});
}

void MapController::OnManipulated(const std::vector<orvanta::Pointer>& pointers) {
    if (_isMapBusy || !Background) return;
    // The first report only picks the finger and notes where it holds the map; movement starts
    // with the next report. With several fingers down, the last one in the list is followed.
    if (!MapMove) {
        for (const orvanta::Pointer& pointer : pointers) {
            if (pointer.Action() == orvanta::PointerActionEnum::Up) continue;
            _indexOfActiveTouch = pointer.Id();
            const Vector3 local = Background->GetTransform().GetLocalPosition();
            // Keeps the grabbed point under the finger: with the map at -300 and the finger at 100
            // the delta is -400, so a finger moved to 50 asks for offset -350.
            _drugAndDropDelta = Vector2{local.x, local.y} - ToLayout(pointer.Position());
            MapMove = true;
        }
        return;
    }
    const auto it = std::find_if(pointers.begin(), pointers.end(), [this](const orvanta::Pointer& p) {
        return p.Id() == _indexOfActiveTouch;
    });
    // The followed finger is gone from the report without an Up, so the drag ends with no glide.
    if (it == pointers.end()) {
        MapMove = false;
        return;
    }
    const Vector2 target = ToLayout(it->Position()) + _drugAndDropDelta;
    if (it->Action() != orvanta::PointerActionEnum::Up) {
        StartRoutine(DragStep(target));
    } else {
        StartRoutine(Glide(target));
        MapMove = false;
    }
}

engine::Routine MapController::DragStep(Vector2 target) {
    co_await engine::NextFrame();
    target = Limit(target);
    // Ends the loop of a Glide still running from an earlier release, which would otherwise keep
    // pulling the map to its old target.
    _time = 1;
    StepToward(target);
}

engine::Routine MapController::Glide(Vector2 target) {
    co_await engine::NextFrame();
    target = Limit(target);
    _time = 0;
    while (_time < 1) {
        StepToward(target);
        _time += static_cast<float>(GetScene().GetTime().DeltaTime());
        co_await engine::NextFrame();
    }
}

void MapController::MoveMap(Vector2 newPosition, bool animate, std::function<void()> callback) {
    // For newPosition.x 1000 the wanted offset is -400 - 1000 = -1400; from offset 0 the animated
    // scroll then takes 1.4 s.
    const float x = IconScreenOffset - newPosition.x;
    const float range = ScrollRange();
    if (!animate) {
        SetOffset(std::clamp(x, -range, 0.0f));
        return;
    }
    if (_mapStoryboard) _mapStoryboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& scroll = storyboard.Add<orvanta::DoubleAnimation>();
    scroll.From = GetOffset();
    scroll.To = std::min(x, 0.0f);
    // One millisecond per layout unit (at least one, so an animation always runs).
    scroll.Duration = engine::Seconds(std::max(std::abs(scroll.To - scroll.From), 1.0f) / 1000.0);
    // For a target at or past the right end the ticks leave the offset alone; the storyboard still
    // runs its full time and its completion still leads to the callback.
    const bool follows = x > -range;
    _scrollTick = scroll.Tick.Subscribe([this, follows](const orvanta::SimpleAnimationBase::Value& v) {
        if (follows) SetOffset(std::get<float>(v));
    });
    _scrollDone = storyboard.Completed.Subscribe(
        [this, callback = std::move(callback)](orvanta::Storyboard*, const engine::EventArgs&) {
            // With a mascot the callback waits until it has turned into a sphere; without one it
            // runs as soon as the scroll is done.
            if (Plimo)
                Plimo->SetTransformationIn(callback);
            else if (callback)
                callback();
        });
    _mapStoryboard = storyboard;
    storyboard.Begin();
}

void MapController::PlayOpenLevelAnimation(Vector2 targetPosition, std::function<void()> action,
                                           std::function<void()> callback) {
    _openLevelCallback = std::move(callback);
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(1);
    _timer = timer;
    _timerTick = timer.Tick.Subscribe([this, targetPosition, action = std::move(action)](
                                          orvanta::DispatcherTimer* t, const engine::EventArgs&) {
        // Stopping at the first tick makes the timer a single one-second delay before the action
        // and the burst.
        t->Stop();
        if (action) action();
        auto finish = [this] {
            _openDone.Release();
            SetIsMapBusy(false);
            // The flag is cleared first, so the callback finds the map free and may set it busy
            // again. The field is emptied before the call, so the callback may itself start
            // another opening.
            if (_openLevelCallback) std::exchange(_openLevelCallback, nullptr)();
        };
        if (!OpenLevelAnim) {
            finish();
            return;
        }
        OpenLevelAnim->GetTransform().SetLocalPosition({targetPosition.x, targetPosition.y, 0});
        OpenLevelAnim->ClearTracks();
        // Subscribed before the animation is set, so that its completion finds a listener; when it
        // cannot be set, finish runs directly and the map does not stay busy.
        _openDone = OpenLevelAnim->Completed.Subscribe([finish](engine::TrackEntry&) { finish(); });
        if (!OpenLevelAnim->SetAnimation(0, "animation", false)) finish();
    });
    timer.Begin();
}

} // namespace game
