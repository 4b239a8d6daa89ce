/*
 * Gives a four-component float vector with basic arithmetic, exact comparison and a squared
 * distance.
 */
#pragma once

namespace engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
    // Skips the square root, so compare it with a squared limit: points 2 apart give 4.
    static constexpr float SqrDistance(Vector4 a, Vector4 b) {
        const Vector4 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w;
    }
};

} // namespace engine
