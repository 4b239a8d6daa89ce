#pragma once

#include "framework/application/EntryPointBase.h"
#include "framework/pages/UIButtonLockable.h"

namespace orvanta {

// A lockable button that navigates. The load style is the application's LoadTypeBase unless
// LoadTypyDefault is cleared.
class UIButtonNavigationBase : public UIButtonLockable {
public:
    EntryPointBase::LoadPage LoadTypy = EntryPointBase::LoadPage::Scrolling;
    bool LoadTypyDefault = true;

protected:
    EntryPointBase::LoadPage LoadType() const;
    engine::Subscription _navigate;
};

} // namespace orvanta
