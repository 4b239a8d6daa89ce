/*
 * Computes second-order filter coefficients and runs samples through them one at a time. The
 * factories share Prepare for the angle and width terms and divide every coefficient by a0, so
 * Process needs no division. Process remembers the last two inputs and outputs, which Retune
 * leaves alone.
 */
#include "Biquad.h"

#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
struct Parts {
    double w, cosw, alpha;
};
Parts Prepare(double hz, double q) {
    // Staying between 10 Hz and 0.45 of the sample rate keeps w strictly between 0 and pi, so
    // sin(w) is positive.
    hz = std::clamp(hz, 10.0, SoundBuffer::Rate * 0.45);
    const double w = 2 * std::numbers::pi * hz / SoundBuffer::Rate;
    return {w, std::cos(w), std::sin(w) / (2 * q)};
}
} // namespace

Biquad Biquad::LowPass(double hz, double q) {
    const auto [w, c, a] = Prepare(hz, q);
    Biquad f;
    const double a0 = 1 + a;
    f._b0 = (1 - c) / 2 / a0;
    f._b1 = (1 - c) / a0;
    f._b2 = (1 - c) / 2 / a0;
    f._a1 = -2 * c / a0;
    f._a2 = (1 - a) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const auto [w, c, a] = Prepare(hz, q);
    Biquad f;
    const double a0 = 1 + a;
    f._b0 = (1 + c) / 2 / a0;
    f._b1 = -(1 + c) / a0;
    f._b2 = (1 + c) / 2 / a0;
    f._a1 = -2 * c / a0;
    f._a2 = (1 - a) / a0;
    return f;
}

Biquad Biquad::BandPass(double hz, double q) {
    const auto [w, c, a] = Prepare(hz, q);
    Biquad f;
    const double a0 = 1 + a;
    f._b0 = a / a0;
    f._b1 = 0;
    f._b2 = -a / a0;
    f._a1 = -2 * c / a0;
    f._a2 = (1 - a) / a0;
    return f;
}

void Biquad::Retune(const Biquad& o) {
    _b0 = o._b0;
    _b1 = o._b1;
    _b2 = o._b2;
    _a1 = o._a1;
    _a2 = o._a2;
}

double Biquad::Process(double x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // Older values move first; the reverse order would overwrite _x1 and _y1 before they are
    // passed on.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
}

} // namespace soundgen
