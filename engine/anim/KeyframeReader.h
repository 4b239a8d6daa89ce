#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// Reads the key lists that clips and skeletons share. A key is [time, value] or
// [time, value, "linear" | "step" | "smooth"], or {"time", "value", "curve", "slope"}.
// A value is a number, an array of numbers, or a colour: "#rrggbb" gives three values (the
// opacity is not keyed), "#rrggbbaa" four.
// Errors come back as text for the caller's log line (with its file name).
class KeyframeReader {
public:
    // Numeric keys: one curve per value component; every key must carry the same count.
    static bool ReadCurves(const nlohmann::ordered_json& keys, std::vector<AnimationCurve>& curves,
                           std::string& error);
    // Stepped text keys; null means "none".
    static bool ReadStringKeys(const nlohmann::ordered_json& keys, std::vector<StringKey>& out,
                               std::string& error);
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with components in [0, 1].
    static bool ReadColor(const nlohmann::ordered_json& value, Color& out);
    // A number, or 1 to 4 numbers, or a colour.
    static bool ReadValues(const nlohmann::ordered_json& value, std::vector<float>& out);
    static bool ReadInterpolation(const nlohmann::ordered_json& value, KeyInterpolation& out);
};

} // namespace engine
