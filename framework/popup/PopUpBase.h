#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace orvanta {

// A popup open over a page. Closing may animate; onComplete runs once it has closed.
// The popup kinds (text, image, input) derive from this.
class PopUpBase : public engine::Component {
public:
    virtual void Close(std::function<void()> onComplete);
};

} // namespace orvanta
