#pragma once

#include "framework/pages/UIButtonSimpleBase.h"

namespace orvanta {

// A plain button: a click raises Click.
class UIButtonSimple : public UIButtonSimpleBase {
public:
    void OnClick() override { HandleUsersAction(); }
};

} // namespace orvanta
