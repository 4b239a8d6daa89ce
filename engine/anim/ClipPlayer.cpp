/*
 * Keeps a list of clips with unique names and runs one of them at a time through a ClipPlayback.
 * Play finds a clip by name and starts it; the scene's animation phase then calls Animate, which
 * advances the playback and passes each event it reports to Deliver.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipEventReceiver.h"
#include "engine/core/Scene.h"

namespace engine {

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (_defaultName.empty()) _defaultName = clip->GetName();
    // A clip of the same name is replaced in its slot. If the old one is playing it carries on,
    // since the playback shares its ownership.
    for (auto& c : _clips)
        if (c->GetName() == clip->GetName()) {
            c = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

// The name is not checked here, so it may be set before its clip is added. If it is still unknown,
// Start skips it silently while Play logs a warning.
void ClipPlayer::SetDefaultClip(std::string_view name) {
    _defaultName = std::string(name);
}

const AnimationClip* ClipPlayer::GetClip(std::string_view name) const {
    for (const auto& c : _clips)
        if (c->GetName() == name) return c.get();
    return nullptr;
}

const AnimationClip* ClipPlayer::GetDefaultClip() const {
    return GetClip(_defaultName);
}

bool ClipPlayer::StartClip(const std::shared_ptr<const AnimationClip>& clip) {
    _playback.Start(clip, GetSceneObject(), GetScene().GetLog());
    return true;
}

bool ClipPlayer::Play() {
    if (_defaultName.empty()) {
        GetScene().GetLog().Warning("ClipPlayer: no default clip to play", GetName());
        return false;
    }
    return Play(_defaultName);
}

bool ClipPlayer::Play(std::string_view name) {
    for (const auto& c : _clips)
        if (c->GetName() == name) return StartClip(c);
    GetScene().GetLog().Warning("ClipPlayer: no clip \"" + std::string(name) + "\"", GetName());
    return false;
}

void ClipPlayer::Stop() {
    _playback.Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return _playback.IsPlaying() && _playback.GetClip() && _playback.GetClip()->GetName() == name;
}

void ClipPlayer::OnEnable() {
    // The callback captures this, so OnDisable releases the subscription. Enabling again only
    // subscribes; it does not resume the stopped clip.
    _phase = GetScene().AnimationPhase.Subscribe([this](double dt) { Animate(dt); });
}

void ClipPlayer::Start() {
    if (PlayAutomatically && GetDefaultClip()) Play();
}

void ClipPlayer::OnDisable() {
    _phase.Release();
    _playback.Stop();
}

void ClipPlayer::Animate(double deltaTime) {
    if (!IsActiveAndEnabled()) return;
    _playback.Advance(deltaTime, [this](const std::string& name) { Deliver(name); });
}

void ClipPlayer::Deliver(const std::string& name) {
    // The receivers are gathered before the first call, so components added by a handler do not
    // get this event. ClipEvent listeners come last.
    std::vector<ClipEventReceiver*> receivers;
    GetSceneObject().GetComponents<ClipEventReceiver>(receivers);
    for (ClipEventReceiver* r : receivers)
        r->OnClipEvent(name);
    ClipEvent.Invoke(name);
}

} // namespace engine
