/*
 * Evaluates keyed values over time, blending float keys and stepping text keys. Both lookups use a
 * binary search that depends on keys sorted by time; the curve keeps that order itself, while the
 * text lookup expects it of its caller.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so of two keys at one time the earlier in the input ends the segment before the jump
    // and the later starts the one after.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    // The position after any keys of equal time, so a key added later becomes the far side of the
    // jump.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

void AnimationCurve::AutoSlopes() {
    const std::size_t n = _keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < n) {
            const float span = _keys[i + 1].time - _keys[i - 1].time;
            // Keys (0 s, 0), (1 s, 2) and (4 s, 8) give the middle one (8 - 0) / (4 - 0) = 2 per
            // second. Neighbours at one time would divide by zero, so they give a flat slope.
            slope = span > 0 ? (_keys[i + 1].value - _keys[i - 1].value) / span : 0;
        }
        _keys[i].inSlope = slope;
        _keys[i].outSlope = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The last key at or before `time` starts the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // For a time strictly between the first and last key, `next` has a key before it and is not
    // the end.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (time - a.time) / span;
    // The segment's starting key decides its shape.
    switch (a.interpolation) {
    case KeyInterpolation::Step:
        return a.value;
    case KeyInterpolation::Linear:
        return a.value + (b.value - a.value) * u;
    case KeyInterpolation::Smooth: {
        const float u2 = u * u;
        const float u3 = u2 * u;
        const float h00 = 2 * u3 - 3 * u2 + 1;
        const float h10 = u3 - 2 * u2 + u;
        const float h01 = -2 * u3 + 3 * u2;
        const float h11 = u3 - u2;
        // Slopes are per second while u runs from 0 to 1, hence the factor `span`. From 10 at 1 s
        // to 20 at 3 s with flat slopes, 1.5 s gives u = 0.25 and 11.5625, where Linear gives
        // 12.5.
        return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
    }
    }
    return a.value;
}

} // namespace engine

namespace engine {

// The pointer refers into `keys`, so it holds only while that vector is unchanged.
const std::optional<std::string>* EvaluateStringKeys(const std::vector<StringKey>& keys,
                                                     float time) {
    if (keys.empty()) return nullptr;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const StringKey& k) { return t < k.time; });
    return next == keys.begin() ? &keys.front().value : &(next - 1)->value;
}

} // namespace engine
