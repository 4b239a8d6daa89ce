#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class MediaPlayer;

// Plays one of our click sounds, chosen at random, when its button is pressed (or released),
// over whatever else is playing.
class ButtonSound : public engine::Component, public engine::UIEventHandler {
public:
    // The toolkit's play-sound triggers; only the press and the release play here.
    enum class PlaySoundTrigger {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4
    };

    std::vector<std::string> AudioClips{"button_click_1", "button_click_2", "button_click_3"};
    PlaySoundTrigger Trigger = PlaySoundTrigger::OnPress;

    void OnPress(bool isDown) override;

protected:
    void Start() override;

private:
    std::weak_ptr<MediaPlayer> _mediaPlayer;
    bool _reported = false; // a button without sounds or player is logged once
};

} // namespace game
