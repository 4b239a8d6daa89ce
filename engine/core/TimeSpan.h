#pragma once

#include <chrono>

namespace engine {

// Durations in seconds as a double; std::chrono literals (500ms, 2s) convert implicitly.
using TimeSpan = std::chrono::duration<double>;

inline constexpr TimeSpan Seconds(double s) { return TimeSpan(s); }
inline constexpr TimeSpan Milliseconds(double ms) { return TimeSpan(ms / 1000.0); }

} // namespace engine
