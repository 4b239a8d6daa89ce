#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/FieldRegistry.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Log;

enum class WrapMode {
    Once, // plays to the end, shows the last pose and stops
    Loop, // starts again at the end
    Hold, // stays on the last pose and keeps playing (it never ends)
};

// A keyframe clip: tracks that drive fields of an object or of its descendants (found by a
// relative path of names), and named events at times. docs/animation.md has the format.
class AnimationClip {
public:
    struct Track {
        std::string path;     // "" for the clip's own object, "Arm/Hand" for a descendant
        std::string property; // as the file names it, for messages
        FieldAccessor accessor;
        std::vector<AnimationCurve> curves; // numeric fields: one per keyed component
        std::vector<StringKey> strings;     // text fields
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    AnimationClip() = default;
    AnimationClip(std::string name, float duration, WrapMode wrap, std::vector<Track> tracks,
                  std::vector<Event> events);

    // Never fails: a problem is one log line naming `source` (the file) and the part is left
    // out; a document that is not a clip gives an empty clip named after the source.
    static std::shared_ptr<const AnimationClip> Parse(const nlohmann::ordered_json& document,
                                                      const FieldRegistry& fields, Log& log,
                                                      std::string_view source);
    static std::shared_ptr<const AnimationClip>
    Parse(std::string_view text, const FieldRegistry& fields, Log& log, std::string_view source);
    static std::shared_ptr<const AnimationClip> LoadFile(const std::string& path,
                                                         const FieldRegistry& fields, Log& log);

    const std::string& GetName() const { return _name; }
    float GetDuration() const { return _duration; }
    WrapMode GetWrapMode() const { return _wrap; }
    const std::vector<Track>& GetTracks() const { return _tracks; }
    // Sorted by time.
    const std::vector<Event>& GetEvents() const { return _events; }

    // Writes one track's value at the time into its target.
    void ApplyTrack(std::size_t track, Component& target, float time) const;

    static bool ParseWrapMode(std::string_view text, WrapMode& out);

private:
    std::string _name;
    float _duration = 0;
    WrapMode _wrap = WrapMode::Once;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

} // namespace engine
