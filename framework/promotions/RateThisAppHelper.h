#pragma once

#include "framework/popup/NotifyHelperBase.h"

#include <memory>

namespace orvanta {

class INativePlugin;
class NativePluginFactory;
class OptionsProviderBase;

// Asks for a store rating from the fourth launch on, until the grown-up has answered Yes or
// Cancel (Later asks again at a later launch). The popup is the application's RateUsTemplate.
class RateThisAppHelper final : public NotifyHelperBase {
public:
    RateThisAppHelper();
    ~RateThisAppHelper() override;

    void Init() override;
    bool NeedShowPopUp() const override;
    bool ShowPopUp() override;
    void UnloadResourcesIfNotShown() override { UnloadResources(); }

private:
    static void UnloadResources();

    std::unique_ptr<NativePluginFactory> _factory;
    std::shared_ptr<INativePlugin> _nativePlugin;
    std::shared_ptr<OptionsProviderBase> _options;
    engine::Subscription _closed;
};

} // namespace orvanta
