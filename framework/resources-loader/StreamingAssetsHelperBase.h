#pragma once

#include "engine/core/Component.h"

namespace orvanta {

class NavigationControllerBase;
class ResourcesLoaderStreamingAssets;

// The application's companion of the streaming-assets loader: it decides which archives are
// open, around navigation. The framework gives only the two entry points.
class StreamingAssetsHelperBase : public engine::Component {
public:
    virtual void Init(ResourcesLoaderStreamingAssets& loader) = 0;
    virtual void
    InitNavigationControllerActions(NavigationControllerBase& navigationController) = 0;
};

} // namespace orvanta
