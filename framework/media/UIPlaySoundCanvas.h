#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
class AudioSource;
}

namespace orvanta {

// Plays one audio source on one kind of pointer event of its UI element, directly (not
// through the media player, so the sound switch does not apply).
class UIPlaySoundCanvas : public engine::Component, public engine::UIEventHandler {
public:
    enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };

    engine::Ref<engine::AudioSource> AudioSourceClick;
    Trigger trigger = Trigger::OnPress;

    virtual void OnPointerClick();
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerExit();
    virtual void OnPointerEnter();
    virtual void PlaySound();

    // The toolkit's pointer events.
    void OnClick() override { OnPointerClick(); }
    void OnPress(bool isDown) override { isDown ? OnPointerDown() : OnPointerUp(); }
    void OnHover(bool isOver) override { isOver ? OnPointerEnter() : OnPointerExit(); }
};

} // namespace orvanta
