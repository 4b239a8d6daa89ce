#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

// What the game asks of the device beyond the engine: store pages, the publisher's apps,
// other apps, the device's country, language and free storage, vibration.
class INativePlugin {
public:
    virtual ~INativePlugin() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void RateThisApp() = 0;
    virtual void OpenAppPage() = 0;
    virtual void RunOtherApp(const std::string& appId) = 0;  // an Android package name
    virtual void ShowOtherApp(const std::string& appId) = 0; // a store identifier
    virtual void ShowPublisherApps() = 0;
    virtual void ShowPublisherApps(const std::string& publisherName) = 0;
    virtual std::uint32_t CountInstalledApps(const std::vector<std::string>& appIds) = 0;
    virtual bool IsAppInstalled(const std::string& appId) = 0;
    virtual std::string Country() = 0;
    virtual std::string Language() = 0;
    virtual std::int32_t FreeSpace() = 0; // megabytes (2^20 bytes)
};

} // namespace orvanta
