/*
 * Turns the pointer events of a UI element into sound: each handler compares its own event with
 * the single configured trigger, and just the matching one goes on to PlaySound.
 */
#include "framework/media/UIPlaySoundCanvas.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace orvanta {

void UIPlaySoundCanvas::OnPointerClick() {
    if (trigger == Trigger::OnClick) PlaySound();
}

void UIPlaySoundCanvas::OnPointerDown() {
    if (trigger == Trigger::OnPress) PlaySound();
}

void UIPlaySoundCanvas::OnPointerUp() {
    if (trigger == Trigger::OnRelease) PlaySound();
}

void UIPlaySoundCanvas::OnPointerExit() {
    if (trigger == Trigger::OnMouseOut) PlaySound();
}

void UIPlaySoundCanvas::OnPointerEnter() {
    if (trigger == Trigger::OnMouseOver) PlaySound();
}

void UIPlaySoundCanvas::PlaySound() {
    engine::AudioSource* source = AudioSourceClick.Get();
    // An unset source ends here with a warning, so the info line below means Play was called.
    if (!source) {
        GetScene().GetLog().Warning("UIPlaySoundCanvas has no AudioSourceClick to play", GetName());
        return;
    }
    source->Play();
    GetScene().GetLog().Info("Play sound");
}

} // namespace orvanta
