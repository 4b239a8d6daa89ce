#include "game/controllers/DragHintController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/sorting-core/ItemBase.h"

namespace game {

void DragHintController::ChangeHintInterval() {
    if (_hintInterval == HintRepeatTimeDefault) _hintInterval = HintRepeatTimeNext;
}

void DragHintController::RestartHintTimer(engine::TimeSpan timeSpan) {
    StopHint();
    if (_hintTimer) {
        _hintTimer->Stop();
        GetScene().Destroy(*_hintTimer);
    }
    _hintTick.Release();
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = timeSpan;
    _hintTimer = timer;
    _hintTick = timer.Tick.Subscribe([this](orvanta::DispatcherTimer*, const engine::EventArgs&) {
        RestartHintTimer(); // the next hint is again one interval away
        if (ShowHint) ShowHint();
    });
    timer.Begin();
}

void DragHintController::StopHint() {
    if (HandHintObj) GetScene().Destroy(HandHintObj->GetSceneObject());
    HandHintObj.Reset();
}

void DragHintController::StopHintTimer() {
    if (_hintTimer) _hintTimer->Stop();
}

void DragHintController::OnDisable() { ShowHint = nullptr; }

} // namespace game
