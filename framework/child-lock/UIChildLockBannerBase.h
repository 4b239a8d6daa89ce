#pragma once

#include "engine/core/Component.h"

namespace orvanta {

class UIButtonLockableBase;

// What a lockable button sees of the child-lock banner shown while it is held.
class UIChildLockBannerBase : public engine::Component {
public:
    virtual void Show(UIButtonLockableBase& button) = 0;
    virtual void Reattach(UIButtonLockableBase& button) = 0;
    virtual void Restart(UIButtonLockableBase& button) = 0;
    // The hold was abandoned.
    virtual void Finish() = 0;
};

} // namespace orvanta
