#pragma once

#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

// The simple clip player: a default clip and named clips; Play and Play(name) start from the
// beginning; the clip's wrap mode decides what happens at its end. Sampling runs in the
// scene's animation phase while the component is enabled; disabling it stops the clip.
// Events go to the ClipEventReceiver components of this object and to ClipEvent.
class ClipPlayer final : public Component {
public:
    // Plays the default clip when the component starts.
    bool PlayAutomatically = true;

    // The first clip added becomes the default unless one is set.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void SetDefaultClip(std::string_view name);
    const AnimationClip* GetDefaultClip() const;
    const AnimationClip* GetClip(std::string_view name) const;

    // Plays the default clip from the start; false (with a log line) when there is none.
    bool Play();
    // Plays a named clip from the start; false (with a log line) when there is no such clip.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return _playback.IsPlaying(); }
    bool IsPlaying(std::string_view name) const;
    // The clip last started (null before any Play).
    const AnimationClip* GetCurrentClip() const { return _playback.GetClip(); }

    Event<const std::string&> ClipEvent;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Animate(double deltaTime);
    void Deliver(const std::string& name);
    bool StartClip(const std::shared_ptr<const AnimationClip>& clip);

    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::string _defaultName;
    ClipPlayback _playback;
    Subscription _phase;
};

} // namespace engine
