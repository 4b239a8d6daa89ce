#pragma once

#include "framework/resources-loader/ResourcesLoaderSettingsBase.h"

namespace orvanta {

// Loader settings for pages of the widget toolkit: texture widgets (and their SVG pictures)
// and sprite widgets' atlases are served directly as well.
class ResourcesLoaderSettingsUi : public ResourcesLoaderSettingsBase {
protected:
    void InitComponentsWithoutReflection() override;
};

} // namespace orvanta
