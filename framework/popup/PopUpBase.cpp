#include "framework/popup/PopUpBase.h"

namespace orvanta {

void PopUpBase::Close(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

} // namespace orvanta
