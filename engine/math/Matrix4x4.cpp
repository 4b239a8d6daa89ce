/*
 * Builds, combines, applies and inverts 3x4 affine transforms whose last row is implied. A product
 * applies its right-hand factor first, so (a * b) moves a point as b would and then as a would.
 * InverseAffine gives the transform back the other way, with separate handling for flat and fully
 * collapsed matrices.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Each column is a rotated unit axis times its scale, so a point is scaled, then rotated, then
// moved. q must be unit length, as its vector product does not normalise.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    const Vector3 ax = q * Vector3{1, 0, 0};
    const Vector3 ay = q * Vector3{0, 1, 0};
    const Vector3 az = q * Vector3{0, 0, 1};
    Matrix4x4 r;
    const Vector3 cols[3] = {ax * s.x, ay * s.y, az * s.z};
    for (int c = 0; c < 3; ++c) {
        r.m[0][c] = cols[c].x;
        r.m[1][c] = cols[c].y;
        r.m[2][c] = cols[c].z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The implied last row of o is 0 0 0 1, so only column 3 picks up this matrix's own
            // translation.
            float v = (j == 3) ? m[i][3] : 0.0f;
            for (int k = 0; k < 3; ++k) v += m[i][k] * o.m[k][j];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out column 3: directions and offsets turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    Matrix4x4 a = *this;
    // Replace a degenerate z column by the unit normal of the x/y columns.
    const Vector3 cx{a.m[0][0], a.m[1][0], a.m[2][0]};
    const Vector3 cy{a.m[0][1], a.m[1][1], a.m[2][1]};
    const Vector3 cz{a.m[0][2], a.m[1][2], a.m[2][2]};
    if (cz.Length() < 1e-12f) {
        Vector3 n = Vector3::Cross(cx, cy);
        // Parallel or zero x and y columns have no normal; the z axis then stands in, which avoids
        // dividing by zero.
        const float len = n.Length();
        n = len > 1e-12f ? n / len : Vector3{0, 0, 1};
        a.m[0][2] = n.x;
        a.m[1][2] = n.y;
        a.m[2][2] = n.z;
    }
    const float(&q)[3][4] = a.m;
    // With the unit normal in place, a flat object keeps a usable determinant: scales 2, 3, 0 give
    // 6, not 0.
    const float det = q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
                      q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
                      q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    Matrix4x4 r;
    if (std::abs(det) < 1e-20f) {
        // Fully collapsed (scale 0 in x or y): nothing sensible to invert; map everything to the
        // origin rather than producing NaN.
        for (auto& row : r.m)
            for (float& v : row) v = 0;
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = (q[1][1] * q[2][2] - q[1][2] * q[2][1]) * inv;
    r.m[0][1] = (q[0][2] * q[2][1] - q[0][1] * q[2][2]) * inv;
    r.m[0][2] = (q[0][1] * q[1][2] - q[0][2] * q[1][1]) * inv;
    r.m[1][0] = (q[1][2] * q[2][0] - q[1][0] * q[2][2]) * inv;
    r.m[1][1] = (q[0][0] * q[2][2] - q[0][2] * q[2][0]) * inv;
    r.m[1][2] = (q[0][2] * q[1][0] - q[0][0] * q[1][2]) * inv;
    r.m[2][0] = (q[1][0] * q[2][1] - q[1][1] * q[2][0]) * inv;
    r.m[2][1] = (q[0][1] * q[2][0] - q[0][0] * q[2][1]) * inv;
    r.m[2][2] = (q[0][0] * q[1][1] - q[0][1] * q[1][0]) * inv;
    // Undoing the move needs the inverted 3x3 part first. Scale 2 with x translation 10 gives
    // -(0.5 * 10) = -5.
    for (int i = 0; i < 3; ++i)
        r.m[i][3] = -(r.m[i][0] * q[0][3] + r.m[i][1] * q[1][3] + r.m[i][2] * q[2][3]);
    return r;
}

} // namespace engine
