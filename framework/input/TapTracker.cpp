/*
 * Follows each pointer from Down to Up in _presses, keyed by id, and returns the presses that
 * ended close to their start. Update needs each frame's list in turn, the empty one included,
 * because a missing id is what drops a press.
 */
#include "framework/input/TapTracker.h"

#include <algorithm>

namespace orvanta {

std::vector<TapTracker::Tap> TapTracker::Update(const std::vector<Pointer>& pointers, float slop) {
    std::vector<Tap> taps;
    // Pointers missing from this list were lifted where nobody saw it.
    std::erase_if(_presses, [&](const Press& press) {
        return std::none_of(pointers.begin(), pointers.end(),
                            [&](const Pointer& p) { return p.Id() == press.id; });
    });
    for (const Pointer& pointer : pointers) {
        const engine::Vector2 at{pointer.Position().x, pointer.Position().y};
        const auto press = std::find_if(_presses.begin(), _presses.end(),
                                        [&](const Press& p) { return p.id == pointer.Id(); });
        switch (pointer.Action()) {
        case PointerActionEnum::Down:
            // A second Down for the same id restarts its press, so an id has at most one entry.
            if (press != _presses.end())
                *press = {pointer.Id(), at, false};
            else
                _presses.push_back({pointer.Id(), at, false});
            break;
        case PointerActionEnum::Move:
            // Straying is permanent: coming back to the start does not make the press a tap again.
            if (press != _presses.end() && engine::Vector2::Distance(at, press->from) > slop)
                press->strayed = true;
            break;
        case PointerActionEnum::Up:
            if (press == _presses.end()) break;
            // The lift point is checked as well, since the last stretch of movement may arrive
            // with the Up itself.
            if (!press->strayed && engine::Vector2::Distance(at, press->from) <= slop)
                taps.push_back({press->id, press->from});
            _presses.erase(press);
            break;
        }
    }
    return taps;
}

bool TapTracker::IsStill(int id) const {
    return std::any_of(_presses.begin(), _presses.end(),
                       [id](const Press& p) { return p.id == id && !p.strayed; });
}

} // namespace orvanta
