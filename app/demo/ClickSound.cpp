/*
 * Gets or adds an audio source on its own object, then polls for presses each frame and plays a
 * random clip through it.
 */
#include "app/demo/ClickSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace app::demo {

void ClickSound::Awake() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = &GetSceneObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    _source = source;
}

void ClickSound::Update() {
    const engine::Input& input = GetScene().GetInput();
    bool pressed = input.GetMouseButtonDown(0);
    // Mouse and touches fold into one flag, so several fingers landing in one frame make one
    // sound.
    for (const engine::Touch& t : input.Touches()) pressed = pressed || t.phase == engine::TouchPhase::Began;
    // The empty check must come before the random pick, which needs at least one clip.
    if (!pressed || clips.empty() || !_source) return;
    const auto& clip = clips[static_cast<std::size_t>(GetScene().GetRandom().Range(0, static_cast<int>(clips.size())))];
    _source->SetClip(clip);
    _source->Play();
    GetScene().GetLog().Info("click sound: " + clip->GetName());
}

} // namespace app::demo
