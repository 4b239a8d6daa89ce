/*
 * Plays one tap animation with its sound for each accepted click, then returns to the looping idle
 * animation. _catTapped holds from the click until SetIdle, which runs on completion or on
 * disable.
 */
#include "game/pages/tower/CatController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

namespace game::tower {

void CatController::Start() {
    if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
    if (Button)
        _click = Button->Click.Subscribe(
            [this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OnCatTap(); });
}

void CatController::OnCatTap() {
    if (_catTapped || !Cat) return;
    if (auto player = _mediaPlayer.lock()) player->PlaySound(SnoreSound, false, false);
    _catTapped = true;
    Cat->ClearTracks();
    // Without a track entry no completion would come, so the cat goes idle at once; otherwise
    // _catTapped would stay set and block later taps.
    if (auto entry = Cat->SetAnimation(0, TapAnimation, false))
        _completed = entry->Completed.Subscribe([this](engine::TrackEntry&) { SetIdle(); });
    else
        SetIdle();
}

void CatController::SetIdle() {
    _completed = {};
    if (Cat) {
        Cat->ClearTracks();
        Cat->SetAnimation(0, IdleAnimation, true);
    }
    _catTapped = false;
}

void CatController::OnDisable() { SetIdle(); }

} // namespace game::tower
