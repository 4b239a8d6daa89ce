#pragma once

#include "engine/core/Component.h"

namespace orvanta {

// One star of a progress bar: lit or empty; the first one is always lit.
class ProgressItemBase : public engine::Component {
public:
    virtual void SetFill() = 0;
    // Lights the star with its zoom and sound.
    virtual void AnimateFill() = 0;
    virtual void SetEmpty() = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void SetIsFirst(bool isFirst) { _isFirst = isFirst; }
    virtual void SetIsLast(bool isLast) { _isLast = isLast; }
    bool IsFirst() const { return _isFirst; }
    bool IsLast() const { return _isLast; }

protected:
    bool _isFirst = false;
    bool _isLast = false;
};

} // namespace orvanta
