// libFuzzer target for the touch-script format: any text is a script or one short error, and
// a script hands out exactly the events it counts, in time order.
#include "engine/input/ScriptedInputSource.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ScriptedInputSource script;
    std::string error;
    if (!script.Parse(text, error, "fuzz")) {
        if (error.empty() || error.size() > 300) __builtin_trap(); // said, and briefly
        if (script.EventCount() != 0) __builtin_trap();
        return 0;
    }
    if (script.EventCount() > 200000) return 0; // long drags: counted, not worth playing here
    std::vector<engine::InputEvent> out;
    std::size_t handedOut = 0;
    for (double now = 0; !script.Finished(); now += 1.0) {
        out.clear();
        script.Poll(now, out);
        handedOut += out.size();
        if (now > script.Duration() + 2) __builtin_trap(); // an event never fell due
    }
    if (handedOut != script.EventCount()) __builtin_trap();
    return 0;
}
