#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// A path of cubic Bezier segments through anchor points, in the object's local space.
// The parameter t runs from 0 at the first anchor to 1 at the last in proportion to length
// (each segment's length approximated from 10 samples); inside a segment the segment's own
// Bezier parameter runs linearly with t.
class BezierPath final : public Component {
public:
    struct Anchor {
        Vector3 position;
        Vector3 handleIn;  // offset from position towards the previous anchor
        Vector3 handleOut; // offset from position towards the next anchor
    };

    void SetAnchors(std::vector<Anchor> anchors);
    const std::vector<Anchor>& GetAnchors() const { return _anchors; }
    int GetAnchorCount() const { return static_cast<int>(_anchors.size()); }

    // t of the anchor; clamped to [0, 1]; 0 for a path without length.
    float GetTByPointIndex(int index) const;
    // World position at t (t <= 0: the first anchor; t >= 1: the last).
    Vector3 GetPointAt(float t) const;
    float GetLength() const { return _length; }

    static constexpr int SamplesPerSegment = 10;

private:
    Vector3 LocalPointOnSegment(int segment, float u) const;

    std::vector<Anchor> _anchors;
    std::vector<float> _cumulative; // length from anchor 0 to anchor i
    float _length = 0;
};

} // namespace engine
