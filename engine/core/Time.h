#pragma once

namespace engine {

// Game time of the current frame, advanced by the scene at the start of each step.
class Time {
public:
    double DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    // Seconds of game time since the scene started (the sum of frame steps).
    double TimeSinceStart() const { return _time; }
    double FixedDeltaTime() const { return _fixedDeltaTime; }
    double FixedTime() const { return _fixedTime; }
    long long FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }
    int MaxFixedStepsPerFrame() const { return _maxFixedSteps; }
    double MaximumDeltaTime() const { return _maximumDeltaTime; }

    void SetFixedDeltaTime(double seconds) { _fixedDeltaTime = seconds > 0 ? seconds : _fixedDeltaTime; }
    void SetMaxFixedStepsPerFrame(int steps) { _maxFixedSteps = steps > 0 ? steps : 1; }
    // Values that are not positive are ignored, like those of SetFixedDeltaTime.
    void SetMaximumDeltaTime(double seconds) { _maximumDeltaTime = seconds > 0 ? seconds : _maximumDeltaTime; }

private:
    friend class Scene;
    double _deltaTime = 0;
    double _time = 0;
    double _fixedDeltaTime = 0.02;
    double _fixedTime = 0;
    double _fixedAccumulator = 0;
    double _maximumDeltaTime = 1.0 / 3.0;
    long long _frameCount = 0;
    int _maxFixedSteps = 8;
    bool _inFixedStep = false;
};

} // namespace engine
