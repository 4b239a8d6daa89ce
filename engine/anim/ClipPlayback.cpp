/*
 * Drives one clip over an object tree by a time that Advance moves on. Start resolves the clip's
 * tracks to components once, and the later poses reuse those targets by track index. Advance poses
 * first and calls the event handler last, so a handler sees the new pose and may restart or stop
 * the playback. Start and Stop both change the generation number, which is how Advance notices
 * that.
 */
#include "engine/anim/ClipPlayback.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A null clip leaves nothing playing and no targets. The pose at 0 is applied here, but events at
// 0 wait for the first Advance, which _fresh marks.
void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, SceneObject& root, Log& log,
                         std::optional<WrapMode> wrap) {
    ++_generation;
    _clip = std::move(clip);
    _root = Ref<SceneObject>(root);
    _wrap = wrap.value_or(_clip ? _clip->GetWrapMode() : WrapMode::Once);
    _time = 0;
    _playing = _clip != nullptr;
    _fresh = true;
    _ended = false;
    Bind(log);
    Pose(0);
}

void ClipPlayback::Stop() {
    ++_generation;
    _playing = false;
    _fresh = false;
}

void ClipPlayback::Bind(Log& log) {
    _targets.clear();
    if (!_clip || !_root) return;
    SceneObject& root = *_root;
    // A clip played again and again on the same object reports its missing targets once.
    const bool report = _reported.lock() != _clip;
    // Only the last clip is remembered, and weakly, so this does not keep it alive; switching
    // between two clips reports their missing targets again.
    _reported = _clip;
    for (const auto& track : _clip->GetTracks()) {
        Transform* t =
            track.path.empty() ? &root.GetTransform() : root.GetTransform().Find(track.path);
        Component* c = t ? track.accessor.find(t->GetSceneObject()) : nullptr;
        if (report && !t)
            log.Warning("Clip \"" + _clip->GetName() + "\": no object \"" + track.path +
                            "\" under it",
                        root.GetName());
        else if (report && !c)
            log.Warning("Clip \"" + _clip->GetName() + "\": \"" + track.path + "\" has no " +
                            track.accessor.typeName,
                        root.GetName());
        // Missing targets are stored too, because Pose uses the position in this list as the track
        // index.
        _targets.emplace_back(c);
    }
}

void ClipPlayback::Pose(float time) {
    if (!_clip) return;
    for (std::size_t i = 0; i < _targets.size(); ++i)
        if (Component* c = _targets[i].Get()) _clip->ApplyTrack(i, *c, time);
}

void ClipPlayback::Advance(double dt, const std::function<void(const std::string&)>& onEvent) {
    if (!_playing || !_clip) return;
    const std::shared_ptr<const AnimationClip> clip = _clip; // a handler may replace it
    const std::uint64_t generation = _generation;
    const double duration = clip->GetDuration();
    const double p0 = _time;
    const double p1 = _time + std::max(0.0, dt);
    const bool inclusive = _fresh;
    _fresh = false;

    std::vector<const std::string*>& fired = _fired; // kept for its capacity
    fired.clear();
    // The start is exclusive and the end inclusive, so an event on the border of two steps fires
    // in just one of them.
    auto collect = [&](double passStart, double from, double to) {
        for (const auto& e : clip->GetEvents()) {
            const double at = passStart + e.time;
            if ((at > from || (inclusive && at == from)) && at <= to) fired.push_back(&e.name);
        }
    };

    // With duration 2, a step from 1.5 to 4.5 covers passes 0 to 2: an event at 1 is tested at 1,
    // 3 and 5 and fires once, at 3. The time becomes 0.5.
    if (_wrap == WrapMode::Loop && duration > 0) {
        const double firstPass = std::floor(p0 / duration);
        const double lastPass = std::floor(p1 / duration);
        for (double k = std::max(firstPass, lastPass - MaxPassesPerStep); k <= lastPass; ++k)
            collect(k * duration, p0, p1);
        // Keep the time inside the pass so long loops stay exact.
        _time = p1 - lastPass * duration;
        Pose(static_cast<float>(_time));
    } else {
        // A loop of zero length also ends up here, as it has no pass to divide by. Modes other
        // than Once stay playing and hold the end pose, without firing its events again.
        const double end = std::max(0.0, duration);
        const double clamped = std::min(p1, end);
        collect(0, p0, clamped);
        _time = clamped;
        Pose(static_cast<float>(clamped));
        if (p1 >= end && _wrap == WrapMode::Once) {
            _playing = false;
            _ended = true;
        }
    }

    for (const std::string* name : fired) {
        if (_generation != generation) break;
        onEvent(*name);
    }
}

} // namespace engine
