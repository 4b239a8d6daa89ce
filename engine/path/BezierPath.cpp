/*
 * Measures a chain of curve segments once, when the anchors are set, and answers later position
 * queries from the stored table of running lengths. A query turns t into a distance, finds the
 * segment holding that distance by binary search, evaluates the curve there in local space and
 * sends the result through the object's transform.
 */
#include "engine/path/BezierPath.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void BezierPath::SetAnchors(std::vector<Anchor> anchors) {
    _anchors = std::move(anchors);
    _cumulative.assign(_anchors.size(), 0.0f);
    _length = 0;
    for (int s = 0; s + 1 < GetAnchorCount(); ++s) {
        Vector3 previous = LocalPointOnSegment(s, 0);
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            const Vector3 p = LocalPointOnSegment(s, static_cast<float>(k) / SamplesPerSegment);
            _length += Vector3::Distance(previous, p);
            previous = p;
        }
        // The running total never decreases from one entry to the next, which the binary search in
        // GetPointAt depends on.
        _cumulative[static_cast<std::size_t>(s + 1)] = _length;
    }
}

Vector3 BezierPath::LocalPointOnSegment(int segment, float u) const {
    const Anchor& a = _anchors[static_cast<std::size_t>(segment)];
    const Anchor& b = _anchors[static_cast<std::size_t>(segment + 1)];
    const Vector3 p0 = a.position;
    const Vector3 p1 = a.position + a.handleOut;
    const Vector3 p2 = b.position + b.handleIn;
    const Vector3 p3 = b.position;
    const float v = 1 - u;
    return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}

float BezierPath::GetTByPointIndex(int index) const {
    // A path with one anchor, or with all its points in one place, has length 0 and would divide
    // by zero below.
    if (_anchors.empty() || _length <= 0) return 0;
    const int i = std::clamp(index, 0, GetAnchorCount() - 1);
    return _cumulative[static_cast<std::size_t>(i)] / _length;
}

Vector3 BezierPath::GetPointAt(float t) const {
    if (_anchors.empty()) return GetTransform().GetPosition();
    Vector3 local;
    if (t <= 0 || _anchors.size() == 1 || _length <= 0) {
        local = _anchors.front().position;
    } else if (t >= 1) {
        local = _anchors.back().position;
    } else {
        // With running lengths 0, 30 and 100, t = 0.5 gives distance 50, end 2, segment 1 and u =
        // 20 / 70, about 0.29.
        const float distance = t * _length;
        // The first anchor whose cumulative length reaches the distance ends the segment.
        auto it = std::lower_bound(_cumulative.begin() + 1, _cumulative.end(), distance);
        const int end = static_cast<int>(std::min<std::ptrdiff_t>(it - _cumulative.begin(), GetAnchorCount() - 1));
        const int segment = end - 1;
        const float start = _cumulative[static_cast<std::size_t>(segment)];
        const float span = _cumulative[static_cast<std::size_t>(end)] - start;
        const float u = span > 0 ? (distance - start) / span : 0;
        local = LocalPointOnSegment(segment, std::clamp(u, 0.0f, 1.0f));
    }
    return GetTransform().TransformPoint(local);
}

} // namespace engine
