#pragma once

namespace soundgen {

// A second-order filter (the usual audio cookbook forms), for shaping noise.
class Biquad {
public:
    static Biquad LowPass(double hz, double q = 0.7071);
    static Biquad HighPass(double hz, double q = 0.7071);
    static Biquad BandPass(double hz, double q);

    // Changes the response but keeps the state, so a sweep stays smooth.
    void Retune(const Biquad& other);
    double Process(double x);

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

} // namespace soundgen
