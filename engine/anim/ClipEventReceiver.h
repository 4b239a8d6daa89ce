#pragma once

#include <string>

namespace engine {

// Implemented by components that take clip events by name (the hand hints' "Appeared",
// "Finished", ...). A clip player or animator calls it on every component of its own object
// that implements it, in component order.
class ClipEventReceiver {
public:
    virtual void OnClipEvent(const std::string& name) = 0;

protected:
    ClipEventReceiver() = default;
    ~ClipEventReceiver() = default;
};

} // namespace engine
