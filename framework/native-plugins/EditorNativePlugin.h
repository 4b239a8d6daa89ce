#pragma once

#include "framework/native-plugins/INativePlugin.h"

namespace engine {
class Log;
} // namespace engine

namespace orvanta {

// The bridge where there is no device: every call is one log line and a fixed answer.
class EditorNativePlugin final : public INativePlugin {
public:
    explicit EditorNativePlugin(engine::Log& log) : _log(log) {}

    void Vibrate(std::int64_t milliseconds) override;
    void RateThisApp() override;
    void OpenAppPage() override;
    void RunOtherApp(const std::string& appId) override;
    void ShowOtherApp(const std::string& appId) override;
    void ShowPublisherApps() override;
    void ShowPublisherApps(const std::string& publisherName) override;
    std::uint32_t CountInstalledApps(const std::vector<std::string>& appIds) override;
    bool IsAppInstalled(const std::string& appId) override;
    std::string Country() override;
    std::string Language() override;
    std::int32_t FreeSpace() override;

private:
    engine::Log& _log;
};

} // namespace orvanta
