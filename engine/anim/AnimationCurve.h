#pragma once

#include <vector>

namespace engine {

// How a key's value runs to the next key.
enum class KeyInterpolation {
    Linear, // straight line
    Step,   // holds the key's value until the next key
    Smooth, // Hermite curve through the key's slopes (eases in and out)
};

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    // Slopes (value per second) on each side, used by Smooth segments.
    float inSlope = 0;
    float outSlope = 0;
};

// A keyed float curve. Before the first key it holds the first value, after the last key the
// last value. Keys are kept sorted by time; two keys at one time make a jump.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    void AddKey(Keyframe key);
    // Slopes for smooth keys the author did not give: the line through the neighbours'
    // values, and flat at the first and the last key (so a curve starts and ends at rest).
    void AutoSlopes();

    float Evaluate(float time) const;
    const std::vector<Keyframe>& GetKeys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    // Time of the last key (0 when empty).
    float GetEndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine

#include <optional>
#include <string>

namespace engine {

// A stepped key of a text value (a sprite or attachment name); no value means "none".
struct StringKey {
    float time = 0;
    std::optional<std::string> value;
};

// The value of stepped text keys at a time: the last key at or before it (the first key's
// value before the first key); none when there are no keys.
const std::optional<std::string>* EvaluateStringKeys(const std::vector<StringKey>& keys,
                                                     float time);

} // namespace engine
