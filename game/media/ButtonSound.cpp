/*
 * Plays a random clip through the application's media player when the chosen half of a press
 * happens. The player is looked up once, on start, and held weakly, so a button does not keep it
 * alive.
 */
#include "game/media/ButtonSound.h"

#include "engine/core/Scene.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

namespace game {

void ButtonSound::Start() {
    if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
}

void ButtonSound::OnPress(bool isDown) {
    if (!IsActiveAndEnabled()) return;
    // With a trigger other than OnPress or OnRelease neither half is due, and the button stays
    // silent.
    const bool due =
        isDown ? Trigger == PlaySoundTrigger::OnPress : Trigger == PlaySoundTrigger::OnRelease;
    if (!due) return;
    std::shared_ptr<MediaPlayer> player = _mediaPlayer.lock();
    if (!player || AudioClips.empty()) {
        if (!_reported)
            GetScene().GetLog().Warning(player ? "ButtonSound: no sounds to play"
                                               : "ButtonSound: no media player",
                                        GetName());
        _reported = true;
        return;
    }
    const std::string& name =
        orvanta::ListExtendedMethods::GetRandomItem(AudioClips, GetScene().GetRandom());
    player->PlaySound(name, false, false);
}

} // namespace game
