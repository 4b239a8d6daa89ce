#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {

// One animation playing on one track of a SkeletonAnimation. The skeleton keeps it while it
// is the track's current entry; a caller may keep its shared_ptr longer (it is then simply no
// longer played).
class TrackEntry {
public:
    int GetTrackIndex() const { return _track; }
    const std::string& GetAnimationName() const { return _animation->name; }
    bool GetLoop() const { return _loop; }
    // Seconds played (scaled by the skeleton's time scale); it keeps counting over loops.
    float GetTrackTime() const { return static_cast<float>(_trackTime); }
    // Jumps without raising completions for the time skipped. A non-looping entry set at or
    // past its end completes at the next update.
    void SetTrackTime(float seconds);
    float GetDuration() const { return _animation->duration; }
    // The time inside the animation: wrapped for a looping entry, held at the end otherwise.
    float GetAnimationTime() const;
    // A non-looping entry that has reached its end (and holds its last pose).
    bool IsComplete() const { return _complete; }

    // Raised for this entry only, before the skeleton's own Completed.
    Event<TrackEntry&> Completed;

    TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonData::Animation& animation,
               int track, bool loop)
        : _data(std::move(data)), _animation(&animation), _track(track), _loop(loop) {}

private:
    friend class SkeletonAnimation;

    std::shared_ptr<const SkeletonData> _data; // keeps _animation alive
    const SkeletonData::Animation* _animation;
    int _track;
    bool _loop;
    double _trackTime = 0;
    bool _complete = false;
};

} // namespace engine
