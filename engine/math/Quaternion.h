#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Euler angles are degrees applied z first, then x, then y,
// so a z-only rotation is the plain screen-axis turn and (180, 0, 0) / (0, 180, 0) mirror.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Spherical interpolation with t not clamped to [0, 1].
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
};

} // namespace engine
