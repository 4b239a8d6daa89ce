#pragma once

#include "engine/math/Vector2.h"
#include "framework/input/Pointer.h"

#include <vector>

namespace orvanta {

// Tells taps from drags in a reporter's lists: a pointer that goes down and is lifted without
// straying more than the slop from where it went down is a tap, however long it was held.
// A pointer that leaves the list without an Up (lifted outside the area) is no tap, and
// neither is one that came into the area already down.
class TapTracker {
public:
    struct Tap {
        int id = 0;
        engine::Vector2 position{}; // where it went down, in the reporter's screen pixels
    };

    // Reads one frame's list; answers the taps that ended in it, in list order. `slop` is in
    // the list's pixels.
    std::vector<Tap> Update(const std::vector<Pointer>& pointers, float slop);
    // Whether the pointer went down here and has not strayed yet.
    bool IsStill(int id) const;
    // Forgets every pointer down now: none of them can end in a tap any more.
    void Clear() { _presses.clear(); }

private:
    struct Press {
        int id = 0;
        engine::Vector2 from{};
        bool strayed = false;
    };
    std::vector<Press> _presses;
};

} // namespace orvanta
