/*
 * Refuses the free-space query with an exception, which callers must expect.
 */
#include "framework/native-plugins/DefaultNativePlugin.h"

#include <stdexcept>

namespace orvanta {

std::int32_t DefaultNativePlugin::FreeSpace() {
    throw std::logic_error("DefaultNativePlugin.FreeSpace is not implemented");
}

} // namespace orvanta
