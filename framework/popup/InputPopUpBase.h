#pragma once

#include "framework/popup/TextPopUpBase.h"

#include <string>

namespace orvanta {

// A text popup with a text field; with BlockOkButtonIfEmpty it cannot be confirmed while the
// field is empty.
class InputPopUpBase : public TextPopUpBase {
public:
    bool BlockOkButtonIfEmpty = false;
    virtual std::string GetInputText() const = 0;
    // The text shown while the field is empty.
    virtual void SetPlaceholder(const std::string& text) = 0;
};

} // namespace orvanta
