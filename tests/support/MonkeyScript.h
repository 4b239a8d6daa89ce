#pragma once

#include "engine/core/Random.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace test {

// A seeded script of random input for the game (docs/script-format.md): taps, drags, two- and
// three-finger gestures, the back key, resizes, focus and pause changes, spread over `seconds`
// from second `from` on (the second second unless a scripted walk comes first). After it, the back key every 1.5 s, `backs` times: from any page
// and popup that walks back to the start menu, whose back ends the run ("quit" in the log).
// Without `randomBacks` the random input holds no back key, so no back on the start menu ends
// the run before its time.
inline std::string MonkeyScript(std::uint64_t seed, double seconds, int backs = 16, bool randomBacks = true,
                                double from = 1) {
    engine::Random random(seed);
    std::string script = "# monkey, seed " + std::to_string(seed) + "\n";
    char line[160];
    int width = 1280;
    int height = 720;
    const auto x = [&] { return random.Range(0, width); };
    const auto y = [&] { return random.Range(0, height); };
    for (double t = from; t < seconds; t += random.Range(0.05f, 0.6f)) {
        const int pick = random.Range(0, 100);
        if (pick < 40) {
            std::snprintf(line, sizeof line, "at %.3f tap finger 0 %d %d\n", t, x(), y());
        } else if (pick < 65) {
            std::snprintf(line, sizeof line, "at %.3f drag finger 0 from %d %d to %d %d over %.2f\n", t, x(), y(),
                          x(), y(), random.Range(0.1f, 1.5f));
        } else if (pick < 75) {
            std::string gesture;
            const int fingers = random.Range(2, 4);
            for (int f = 1; f <= fingers; ++f) {
                std::snprintf(line, sizeof line, "at %.3f drag finger %d from %d %d to %d %d over %.2f\n",
                              t + 0.02 * f, f, x(), y(), x(), y(), random.Range(0.2f, 1.0f));
                gesture += line;
            }
            script += gesture;
            continue;
        } else if (pick < 80) {
            std::snprintf(line, sizeof line, "at %.3f tap mouse %d %d\n", t, x(), y());
        } else if (pick < 86) {
            if (!randomBacks) continue;
            std::snprintf(line, sizeof line, "at %.3f key back\n", t);
        } else if (pick < 91) {
            static const int sizes[][2] = {{1024, 768}, {1920, 1080}, {2400, 1080}, {800, 600}, {1280, 720}};
            const auto& s = sizes[random.Range(0, 5)];
            width = s[0];
            height = s[1];
            std::snprintf(line, sizeof line, "at %.3f resize %d %d\n", t, width, height);
        } else if (pick < 96) {
            std::snprintf(line, sizeof line, "at %.3f focus off\nat %.3f focus on\n", t, t + random.Range(0.1f, 2.0f));
        } else {
            std::snprintf(line, sizeof line, "at %.3f pause on\nat %.3f pause off\n", t, t + random.Range(0.1f, 2.0f));
        }
        script += line;
    }
    for (int i = 1; i <= backs; ++i) {
        std::snprintf(line, sizeof line, "at %.3f key back\n", seconds + 1.5 * i);
        script += line;
    }
    return script;
}

} // namespace test
