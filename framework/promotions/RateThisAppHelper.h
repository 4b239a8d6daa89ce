#pragma once

#include "framework/popup/NotifyHelperBase.h"

#include <memory>

namespace orvanta {

class INativePlugin;
class OptionsProviderBase;

// Asks for a store rating from the fourth launch on, until the grown-up has answered Yes or
// Cancel (Later asks again at a later launch). The popup is the application's RateUsTemplate.
class RateThisAppHelper final : public NotifyHelperBase {
public:
    // The device's bridge; none: the platform's own, taken by Init.
    explicit RateThisAppHelper(std::shared_ptr<INativePlugin> plugin = {});
    ~RateThisAppHelper() override;

    void Init() override;
    bool NeedShowPopUp() const override;
    bool ShowPopUp() override;
    void UnloadResourcesIfNotShown() override { UnloadResources(); }

private:
    static void UnloadResources();

    std::shared_ptr<INativePlugin> _nativePlugin;
    std::shared_ptr<OptionsProviderBase> _options;
    engine::Subscription _closed;
};

} // namespace orvanta
