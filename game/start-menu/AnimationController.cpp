/*
 * Plays a character's animation and sound, on a tap or when PlayAnimation is called.
 * StartAnimation closes the _enable gate once an animation has begun, and OnCompleted opens it
 * again at the end, so a running animation is not restarted. With InOut set, the "in" animation is
 * followed by a change to another skin and the "out" animation, and only then does the gate open.
 */
#include "game/start-menu/AnimationController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Scene.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

#include <algorithm>

namespace game {

void AnimationController::OnEnable() {
    _enable = true;
    Clicked = false;
}

void AnimationController::Start() {
    if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
    // The skin in _prevSkin is taken out of the first round, so the first change picks a different
    // one.
    if (InOut) std::erase(_skins, _prevSkin);
    if (orvanta::UIButtonSimple* button = Button.Get())
        _clicked =
            button->Click.Subscribe([this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
                StartAnimation(true);
            });
    if (engine::SkeletonAnimation* skeleton = Skeleton.Get())
        _completed =
            skeleton->Completed.Subscribe([this](engine::TrackEntry& e) { OnCompleted(e); });
    else
        GetScene().GetLog().Warning("the character " + AnimationName + " has no skeleton",
                                    GetName());
}

void AnimationController::SetIdle() {
    engine::SkeletonAnimation* skeleton = Skeleton.Get();
    if (!skeleton) return;
    skeleton->Initialize();
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, AnimationName + "_idle", true);
}

// After a tap, calls from code do nothing until OnEnable clears Clicked.
void AnimationController::PlayAnimation() {
    if (!Clicked) StartAnimation(false);
}

void AnimationController::StartAnimation(bool isTap) {
    if (!_enable) return;
    if (isTap) Clicked = true;
    // The sound comes before the skeleton checks, so a character without a skeleton or animation
    // is still heard.
    PlaySound();
    engine::SkeletonAnimation* skeleton = Skeleton.Get();
    if (!skeleton) return;
    // A character whose animation is missing stays ready for the next try.
    skeleton->ClearTracks();
    if (skeleton->SetAnimation(0, AnimationName + (InOut ? "_animation_in" : "_animation"), false))
        _enable = false;
    else
        SetIdle();
}

void AnimationController::PlaySound() {
    std::shared_ptr<MediaPlayer> player = _mediaPlayer.lock();
    if (!player) return;
    if (RandomSounds) {
        // Despite the flag's name the first two sounds simply alternate: 0, 1, 0 and so on.
        _prevSoundIndex = _prevSoundIndex == 0 ? 1 : 0;
        if (static_cast<std::size_t>(_prevSoundIndex) < SoundsNames.size())
            player->PlaySound(SoundsNames[static_cast<std::size_t>(_prevSoundIndex)], false, false);
        else
            GetScene().GetLog().Warning("the character " + AnimationName +
                                            " has random sounds but fewer than two names",
                                        GetName());
    } else if (!SoundName.empty()) {
        player->PlaySound(SoundName, false, false);
    }
}

// Leaving out the current skin avoids a repeat between rounds: with 3 skins and 2 showing, the new
// round is 1 and 3.
void AnimationController::RefillSkins() {
    _skins.clear();
    for (int s = 1; s <= SkinsCount; ++s)
        if (s != _prevSkin) _skins.push_back(s);
}

void AnimationController::OnCompleted(engine::TrackEntry& entry) {
    // The looping idle animation must not open the gate or change the skin.
    if (entry.GetTrackIndex() != 0 || entry.GetLoop()) return;
    const std::string& name = entry.GetAnimationName();
    if (name == AnimationName + "_animation" || name == AnimationName + "_animation_out") {
        _enable = true;
        return;
    }
    if (name != AnimationName + "_animation_in") return;
    if (_skins.empty()) RefillSkins();
    const auto at =
        static_cast<std::size_t>(GetScene().GetRandom().Range(0, static_cast<int>(_skins.size())));
    _prevSkin = _skins[at];
    // A used skin leaves the list, so none repeats until the round is over.
    _skins.erase(_skins.begin() + static_cast<std::ptrdiff_t>(at));
    engine::SkeletonAnimation* skeleton = Skeleton.Get();
    if (!skeleton) return;
    skeleton->SetSkin(std::to_string(_prevSkin));
    // Without an "out" animation no further completion would come, so the gate is opened here.
    if (!skeleton->SetAnimation(0, AnimationName + "_animation_out", false)) _enable = true;
}

} // namespace game
