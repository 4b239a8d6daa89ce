#pragma once

#include <string>

namespace engine {
class Log;
class Scene;
} // namespace engine

namespace app {

// --audio-record: what the silent device heard, one line per change, for checks of headless
// runs: "<game time> <Started|Stopped|Scheduled|Cancelled|Ended|Volume> <object> <clip>
// volume=<v> loop=<0|1> delay=<seconds>".
class AudioRecordFile {
public:
    // False (logged) when the scene has no silent device or the file cannot be written.
    static bool Write(const engine::Scene& scene, const std::string& path, engine::Log& log);
};

} // namespace app
