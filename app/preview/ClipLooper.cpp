/*
 * Adds up frame time in Update, and calls Play and zeroes the count when the player has stopped or
 * a Hold clip has overrun.
 */
#include "app/preview/ClipLooper.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Scene.h"

namespace app::preview {

void ClipLooper::Update() {
    engine::ClipPlayer* player = Player.Get();
    if (!player) return;
    _playing += GetScene().GetTime().DeltaTime();
    const engine::AnimationClip* clip = player->GetDefaultClip();
    // A 2-second Hold clip restarts once the count passes 3.
    const bool held =
        clip && clip->GetWrapMode() == engine::WrapMode::Hold && _playing > clip->GetDuration() + 1;
    if (!player->IsPlaying() || held) {
        player->Play();
        _playing = 0;
    }
}

} // namespace app::preview
