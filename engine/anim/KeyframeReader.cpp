/*
 * Turns JSON key lists into animation curves or timed strings. Both list readers split each key
 * with SplitKey, check its value, and sort by time at the end, so the data may list keys in any
 * order. Numeric keys become one curve per value position. Failures return false, and the two list
 * readers also fill in an error text that names the key by its index in the data.
 */
#include "engine/anim/KeyframeReader.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
bool ReadHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 and stays so for the six-digit form. "#ff8000" gives 1, 128/255 or about
    // 0.502, 0, and alpha 1.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string pair = text.substr(1 + i * 2, 2);
        char* end = nullptr;
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        c[i] = static_cast<float>(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Splits one key into its time, value and the rest, in either form.
bool SplitKey(const Json& key, float& time, const Json*& value, const Json*& curve,
              const Json*& slope, std::string& error) {
    // Both parts are optional, so null tells the caller they were absent. The pointers set below
    // lead into the key itself and are valid only as long as that JSON is.
    curve = nullptr;
    slope = nullptr;
    if (key.is_array()) {
        // The array form has no place for a slope; a key that needs one must be an object.
        if (key.size() < 2 || key.size() > 3 || !key[0].is_number()) {
            error = "a key must be [time, value] or [time, value, curve]";
            return false;
        }
        time = key[0].get<float>();
        value = &key[1];
        if (key.size() == 3) curve = &key[2];
        return true;
    }
    if (key.is_object()) {
        const auto t = key.find("time");
        const auto v = key.find("value");
        if (t == key.end() || !t->is_number() || v == key.end()) {
            error = "a key object needs a numeric \"time\" and a \"value\"";
            return false;
        }
        time = t->get<float>();
        value = &*v;
        if (const auto c = key.find("curve"); c != key.end()) curve = &*c;
        if (const auto s = key.find("slope"); s != key.end()) slope = &*s;
        return true;
    }
    error = "a key must be an array or an object";
    return false;
}
} // namespace

// Accepts hex text or an array of 3 or 4 numbers. Array numbers are taken as they are, not divided
// by 255, and a missing alpha becomes 1. On failure the output is left untouched.
bool KeyframeReader::ReadColor(const Json& value, Color& out) {
    if (value.is_string()) return ReadHexColor(value.get<std::string>(), out);
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            c[i] = value[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

// The number of values read tells the caller how many curves the key feeds: 1 for a plain number,
// 3 or 4 for hex text, 1 to 4 for an array. On failure the output may hold the values read so far.
bool KeyframeReader::ReadValues(const Json& value, std::vector<float>& out) {
    out.clear();
    if (value.is_number()) {
        out.push_back(value.get<float>());
        return true;
    }
    if (value.is_string()) {
        // "#rrggbb" keys the colour only, so an alpha track or the setup alpha stays in charge.
        const auto& text = value.get_ref<const std::string&>();
        Color c;
        if (!ReadHexColor(text, c)) return false;
        out = {c.r, c.g, c.b};
        if (text.size() == 9) out.push_back(c.a);
        return true;
    }
    if (value.is_array() && !value.empty() && value.size() <= 4) {
        for (const auto& v : value) {
            if (!v.is_number()) return false;
            out.push_back(v.get<float>());
        }
        return true;
    }
    return false;
}

// The names are matched exactly, including case, and an unknown one leaves the output as it was.
bool KeyframeReader::ReadInterpolation(const Json& value, KeyInterpolation& out) {
    if (!value.is_string()) return false;
    const auto& s = value.get_ref<const std::string&>();
    if (s == "linear")
        out = KeyInterpolation::Linear;
    else if (s == "step")
        out = KeyInterpolation::Step;
    else if (s == "smooth")
        out = KeyInterpolation::Smooth;
    else
        return false;
    return true;
}

// Works in two passes: the first reads and checks all keys, the second builds the curves. A
// failure in the first therefore leaves the curve list empty rather than half filled.
bool KeyframeReader::ReadCurves(const Json& keys, std::vector<AnimationCurve>& curves,
                                std::string& error) {
    curves.clear();
    if (!keys.is_array() || keys.empty()) {
        error = "\"keys\" must be a non-empty array";
        return false;
    }
    struct Entry {
        float time;
        std::vector<float> values;
        KeyInterpolation interpolation;
        std::vector<float> slopes; // authored; empty for automatic
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string where = "key " + std::to_string(i) + ": ";
        Entry e{0, {}, KeyInterpolation::Linear, {}};
        const Json* value = nullptr;
        const Json* curve = nullptr;
        const Json* slope = nullptr;
        if (!SplitKey(keys[i], e.time, value, curve, slope, error)) {
            // SplitKey knows only its own key, so the index is put in front of its message here.
            error = where + error;
            return false;
        }
        if (!ReadValues(*value, e.values)) {
            error = where + "the value must be a number, 1 to 4 numbers or a colour";
            return false;
        }
        // The first key in the data sets the count for all, since the second pass reads the same
        // value positions from each entry.
        if (!entries.empty() && e.values.size() != entries.front().values.size()) {
            error = where + "has " + std::to_string(e.values.size()) + " values, the first key " +
                    std::to_string(entries.front().values.size());
            return false;
        }
        if (curve && !ReadInterpolation(*curve, e.interpolation)) {
            error = where + "the curve must be \"linear\", \"step\" or \"smooth\"";
            return false;
        }
        // One slope serves all the values of the key; otherwise there must be one for each value.
        // For a key with 3 values, 1 or 3 slopes pass and 2 are refused.
        if (slope && (!ReadValues(*slope, e.slopes) ||
                      (e.slopes.size() != 1 && e.slopes.size() != e.values.size()))) {
            error = where + "the slope must be a number or one per value";
            return false;
        }
        entries.push_back(std::move(e));
    }
    // A stable sort keeps keys with equal times in the order the data gives them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    const std::size_t count = entries.front().values.size();
    // Keys [0, [1, 2]] and [1, [5, 6]] become two curves, one going from 1 to 5 and the other from
    // 2 to 6.
    for (std::size_t c = 0; c < count; ++c) {
        std::vector<Keyframe> list;
        for (const auto& e : entries)
            list.push_back({e.time, e.values[c], e.interpolation, 0, 0});
        AnimationCurve automatic(std::move(list));
        // Slopes are worked out for the whole curve first, and authored ones then overwrite those
        // of their own keys. Doing it the other way round would lose the authored slopes.
        automatic.AutoSlopes();
        list = automatic.GetKeys();
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const auto& slopes = entries[k].slopes;
            if (slopes.empty()) continue;
            // An authored slope applies to both sides of the key. A single slope of 3 is used in
            // each curve, while [3, 4] gives 3 to the first curve and 4 to the second.
            list[k].inSlope = list[k].outSlope = slopes.size() == 1 ? slopes[0] : slopes[c];
        }
        curves.emplace_back(std::move(list));
    }
    return true;
}

// Null is a valid value and is stored as an empty optional, which keeps it distinct from an empty
// string. On failure the output may already hold the earlier keys, so callers should use it only
// when this returns true.
bool KeyframeReader::ReadStringKeys(const Json& keys, std::vector<StringKey>& out,
                                    std::string& error) {
    out.clear();
    if (!keys.is_array() || keys.empty()) {
        error = "\"keys\" must be a non-empty array";
        return false;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        float time = 0;
        const Json* value = nullptr;
        const Json* curve = nullptr;
        const Json* slope = nullptr;
        if (!SplitKey(keys[i], time, value, curve, slope, error)) {
            error = "key " + std::to_string(i) + ": " + error;
            return false;
        }
        if (value->is_null())
            out.push_back({time, std::nullopt});
        else if (value->is_string())
            out.push_back({time, value->get<std::string>()});
        else {
            error = "key " + std::to_string(i) + ": the value must be a name or null";
            return false;
        }
    }
    // Sorted last, so the indices in the error messages above still match the data.
    std::stable_sort(out.begin(), out.end(),
                     [](const StringKey& a, const StringKey& b) { return a.time < b.time; });
    return true;
}

} // namespace engine
