/*
 * Turns JSON into keyframe clips and writes a clip's values into component fields. Loading narrows
 * step by step: a path becomes text, text becomes a JSON document, and the document becomes
 * tracks, events and a duration, with each unusable part logged and dropped on the way. Every
 * track is bound to a field accessor and its value count checked here, and ApplyTrack later relies
 * on that check when it indexes the curves by field type. Events are put in time order by the
 * constructor, so the parser may collect them in file order.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/KeyframeReader.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
// The file name without folder and extension: "anim/walk.json" gives "walk".
std::string StemOf(std::string_view source) {
    return std::filesystem::path(std::string(source)).stem().string();
}

// Which value counts a field of each type accepts from its keys.
bool AcceptsCount(FieldType type, std::size_t n) {
    // One value for a Vector2 drives both axes, and a Vector3 may leave its later axes unkeyed. A
    // Color needs at least r, g and b. ApplyTrack must handle every count accepted here, so change
    // the two together. String is refused because its keys are read as text and do not become
    // curves.
    switch (type) {
    case FieldType::Float:
    case FieldType::Int:
    case FieldType::Bool:
        return n == 1;
    case FieldType::Vector2:
        return n == 1 || n == 2;
    case FieldType::Vector3:
        return n >= 1 && n <= 3;
    case FieldType::Color:
        return n == 3 || n == 4;
    case FieldType::String:
        return false;
    }
    return false;
}

void Warn(Log& log, std::string_view source, const std::string& what) {
    log.Warning("Animation clip " + std::string(source) + ": " + what);
}
} // namespace

AnimationClip::AnimationClip(std::string name, float duration, WrapMode wrap,
                             std::vector<Track> tracks, std::vector<Event> events)
    : _name(std::move(name)), _duration(duration), _wrap(wrap), _tracks(std::move(tracks)),
      _events(std::move(events)) {
    // Stable, so events at the same time keep the order in which they were passed in: (1, "b"),
    // (0, "a"), (1, "c") becomes a, b, c.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
}

// Matches the exact lower-case words. On any other text `out` is left untouched, which lets the
// caller keep its default.
bool AnimationClip::ParseWrapMode(std::string_view text, WrapMode& out) {
    if (text == "once")
        out = WrapMode::Once;
    else if (text == "loop")
        out = WrapMode::Loop;
    else if (text == "hold")
        out = WrapMode::Hold;
    else
        return false;
    return true;
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const Json& doc,
                                                          const FieldRegistry& fields, Log& log,
                                                          std::string_view source) {
    if (!doc.is_object()) {
        Warn(log, source, "the document must be an object; using an empty clip");
        return std::make_shared<AnimationClip>(StemOf(source), 0.0f, WrapMode::Once,
                                               std::vector<Track>{}, std::vector<Event>{});
    }
    std::string name = StemOf(source);
    if (const auto n = doc.find("name"); n != doc.end()) {
        if (n->is_string())
            name = n->get<std::string>();
        else
            Warn(log, source, "\"name\" must be text");
    }
    WrapMode wrap = WrapMode::Once;
    // A refused value leaves `wrap` at Once, as set above.
    if (const auto w = doc.find("wrap"); w != doc.end())
        if (!w->is_string() || !ParseWrapMode(w->get<std::string>(), wrap))
            Warn(log, source, "\"wrap\" must be \"once\", \"loop\" or \"hold\"; playing once");

    std::vector<Track> tracks;
    // Collects the latest time among accepted tracks and events; it becomes the duration when the
    // document gives none. Parts that are left out do not count, because each `continue` comes
    // before its update.
    float lastTime = 0;
    if (const auto list = doc.find("tracks"); list != doc.end()) {
        if (!list->is_array())
            Warn(log, source, "\"tracks\" must be an array");
        else
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Json& t = (*list)[i];
                const std::string where = "track " + std::to_string(i) + ": ";
                if (!t.is_object()) {
                    Warn(log, source, where + "must be an object; left out");
                    continue;
                }
                Track track;
                // Without a "path" the track keeps the empty path, meaning the clip's own object.
                // A path of the wrong type drops the track, since falling back to the empty path
                // would drive the wrong object.
                if (const auto p = t.find("path"); p != t.end()) {
                    if (!p->is_string()) {
                        Warn(log, source, where + "\"path\" must be text; left out");
                        continue;
                    }
                    track.path = p->get<std::string>();
                }
                const FieldAccessor* accessor = nullptr;
                // "property" is looked up as an alias and wins when both forms are present. If it
                // is missing or not text, the "component" and "field" pair is tried instead.
                if (const auto p = t.find("property"); p != t.end() && p->is_string()) {
                    track.property = p->get<std::string>();
                    accessor = fields.FindAlias(track.property);
                } else if (t.contains("component") && t.contains("field") &&
                           t["component"].is_string() && t["field"].is_string()) {
                    track.property =
                        t["component"].get<std::string>() + "." + t["field"].get<std::string>();
                    accessor = fields.Find(t["component"].get<std::string>(),
                                           t["field"].get<std::string>());
                } else {
                    Warn(log, source,
                         where +
                             "needs a \"property\", or a \"component\" and a \"field\"; left out");
                    continue;
                }
                // Must come before the accessor is dereferenced: either lookup can come back null.
                if (!accessor) {
                    Warn(log, source,
                         where + "unknown property \"" + track.property + "\"; left out");
                    continue;
                }
                // The track holds its own copy, so it does not keep the pointer that the registry
                // returned.
                track.accessor = *accessor;
                const auto keys = t.find("keys");
                std::string error;
                bool ok = keys != t.end();
                if (!ok)
                    error = "no \"keys\"";
                else if (accessor->type == FieldType::String)
                    ok = KeyframeReader::ReadStringKeys(*keys, track.strings, error);
                else {
                    ok = KeyframeReader::ReadCurves(*keys, track.curves, error);
                    // Three values per key for a Float field, for example, read well as curves but
                    // are refused here; ApplyTrack would otherwise use the first and ignore the
                    // rest.
                    if (ok && !AcceptsCount(accessor->type, track.curves.size())) {
                        ok = false;
                        error = "\"" + track.property + "\" is a " +
                                FieldRegistry::TypeName(accessor->type) + " and cannot take " +
                                std::to_string(track.curves.size()) + " values per key";
                    }
                }
                if (!ok) {
                    Warn(log, source, where + error + "; left out");
                    continue;
                }
                // The first curve's end stands for the whole track.
                if (!track.curves.empty())
                    lastTime = std::max(lastTime, track.curves.front().GetEndTime());
                if (!track.strings.empty())
                    lastTime = std::max(lastTime, track.strings.back().time);
                tracks.push_back(std::move(track));
            }
    }

    std::vector<Event> events;
    if (const auto list = doc.find("events"); list != doc.end()) {
        if (!list->is_array())
            Warn(log, source, "\"events\" must be an array");
        else
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Json& e = (*list)[i];
                Event ev;
                bool ok = false;
                // Two spellings are accepted: [0.5, "step"] and {"time": 0.5, "name": "step"}. The
                // types are tested before get, which throws on a mismatch.
                if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_string()) {
                    ev = {e[0].get<float>(), e[1].get<std::string>()};
                    ok = true;
                } else if (e.is_object() && e.contains("time") && e["time"].is_number() &&
                           e.contains("name") && e["name"].is_string()) {
                    ev = {e["time"].get<float>(), e["name"].get<std::string>()};
                    ok = true;
                }
                if (!ok || ev.time < 0) {
                    Warn(log, source,
                         "event " + std::to_string(i) +
                             ": must be [time, name] with time >= 0; left out");
                    continue;
                }
                lastTime = std::max(lastTime, ev.time);
                events.push_back(std::move(ev));
            }
    }

    // An explicit duration replaces the last time even when it is shorter. With a last key at 2 s,
    // "duration": 1.5 gives a clip of 1.5 s, and "duration": 0 is accepted too.
    float duration = lastTime;
    if (const auto d = doc.find("duration"); d != doc.end()) {
        if (d->is_number() && d->get<float>() >= 0)
            duration = d->get<float>();
        else
            Warn(log, source, "\"duration\" must be a number >= 0; using the last key's time");
    }
    // Runs after the duration is settled, because only then is it known which events lie beyond
    // the end. They are reported but stay in the clip.
    for (const auto& e : events)
        if (e.time > duration)
            Warn(log, source,
                 "event \"" + e.name + "\" at " + std::to_string(e.time) +
                     " s comes after the end (" + std::to_string(duration) + " s) and never fires");
    return std::make_shared<AnimationClip>(std::move(name), duration, wrap, std::move(tracks),
                                           std::move(events));
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text,
                                                          const FieldRegistry& fields, Log& log,
                                                          std::string_view source) {
    // The last argument turns exceptions off, so malformed text, including an empty file, gives a
    // discarded value to test for.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        Warn(log, source, "not valid JSON; using an empty clip");
        return std::make_shared<AnimationClip>(StemOf(source), 0.0f, WrapMode::Once,
                                               std::vector<Track>{}, std::vector<Event>{});
    }
    return Parse(doc, fields, log, source);
}

std::shared_ptr<const AnimationClip>
AnimationClip::LoadFile(const std::string& path, const FieldRegistry& fields, Log& log) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Warn(log, path, "cannot be read; using an empty clip");
        return std::make_shared<AnimationClip>(StemOf(path), 0.0f, WrapMode::Once,
                                               std::vector<Track>{}, std::vector<Event>{});
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The string made by str() lives until this call has returned, so the view into it stays valid
    // throughout the parse.
    return Parse(std::string_view(text.str()), fields, log, path);
}

// `index` must be a valid position in GetTracks, as it is not checked, and `target` must be a
// component that the track's accessor can write to.
void AnimationClip::ApplyTrack(std::size_t index, Component& target, float time) const {
    const Track& t = _tracks[index];
    const FieldAccessor& a = t.accessor;
    auto at = [&](std::size_t c) { return t.curves[c].Evaluate(time); };
    const std::size_t n = t.curves.size();
    switch (a.type) {
    case FieldType::Float:
        a.set(target, FieldValue(at(0)));
        break;
    case FieldType::Int:
        // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2. A ramp from 0 to 3 therefore shows 3
        // only when it reaches the last key.
        a.set(target, FieldValue(static_cast<int>(std::trunc(at(0)))));
        break;
    case FieldType::Bool:
        // Exactly 0.5 still counts as false, so a straight ramp from 0 to 1 turns true just after
        // its middle.
        a.set(target, FieldValue(at(0) > 0.5f));
        break;
    case FieldType::Vector2: {
        const float x = at(0);
        a.set(target, FieldValue(Vector2{x, n > 1 ? at(1) : x}));
        break;
    }
    case FieldType::Vector3: {
        // Starts from the field's present value so that an unkeyed z survives the write. One curve
        // sets x and y alike, two set x and y, three set all: with a single value of 2, (5, 6, 7)
        // becomes (2, 2, 7).
        Vector3 v = std::get<Vector3>(a.get(target));
        v.x = at(0);
        v.y = n > 1 ? at(1) : v.x;
        if (n > 2) v.z = at(2);
        a.set(target, FieldValue(v));
        break;
    }
    case FieldType::Color: {
        // Read first for the same reason: with three curves the present alpha is kept.
        Color c = std::get<Color>(a.get(target));
        c.r = at(0);
        c.g = at(1);
        c.b = at(2);
        if (n > 3) c.a = at(3);
        a.set(target, FieldValue(c));
        break;
    }
    case FieldType::String:
        // A null result means the track has no keys, and the field is left alone. A key without a
        // value is different: it writes an empty string.
        if (const auto* v = EvaluateStringKeys(t.strings, time))
            a.set(target, FieldValue(v->value_or(std::string())));
        break;
    }
}

} // namespace engine
