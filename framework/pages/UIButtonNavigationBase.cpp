/*
 * Picks the load style, falling back to LoadTypy when no application is current.
 */
#include "framework/pages/UIButtonNavigationBase.h"

namespace orvanta {

EntryPointBase::LoadPage UIButtonNavigationBase::LoadType() const {
    if (LoadTypyDefault && EntryPointBase::Current) return EntryPointBase::Current->LoadTypeBase;
    return LoadTypy;
}

} // namespace orvanta
