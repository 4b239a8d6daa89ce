#pragma once

#include "framework/native-plugins/INativePlugin.h"

namespace orvanta {

// The silent bridge: actions do nothing; the queries give fixed answers, except FreeSpace,
// which it cannot answer (std::logic_error).
class DefaultNativePlugin final : public INativePlugin {
public:
    void Vibrate(std::int64_t) override {}
    void RateThisApp() override {}
    void OpenAppPage() override {}
    void RunOtherApp(const std::string&) override {}
    void ShowOtherApp(const std::string&) override {}
    void ShowPublisherApps() override {}
    void ShowPublisherApps(const std::string&) override {}
    std::uint32_t CountInstalledApps(const std::vector<std::string>&) override { return 0; }
    bool IsAppInstalled(const std::string&) override { return false; }
    std::string Country() override { return "US"; }
    std::string Language() override { return "en"; }
    std::int32_t FreeSpace() override;
};

} // namespace orvanta
