#pragma once

#include "framework/native-plugins/INativePlugin.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Log;
} // namespace engine

namespace orvanta {

class AppCatalogue;
class IActivityBridge;

// The device's bridge: forwards each call to the app's own activity. Without an activity
// (none could be had) the calls that need one do nothing and answer 0, false or nothing.
//
// Every identifier handed to the activity or put into an address must look like a store
// identifier (StoreIdentifier::IsValid); anything else is refused with one log line. The
// publisher's name is percent-encoded. Addresses are opened only through `openUrl` (the
// platform's URL opener), never a shell.
class AndroidNativePlugin final : public INativePlugin {
public:
    using UrlOpener = std::function<void(const std::string&)>;

    AndroidNativePlugin(std::shared_ptr<IActivityBridge> activity,
                        std::shared_ptr<AppCatalogue> catalogue, UrlOpener openUrl,
                        engine::Log& log);
    ~AndroidNativePlugin() override;

    // Setting: the publisher's name in the stores (ShowPublisherApps()).
    std::string PublisherName = "Orvanta";
    // Setting: the folder whose file system FreeSpace measures (the persistent data folder).
    std::string PersistentDataPath;

    // Opens `appId`'s page in the store of `storeName` (a build name; the current build's
    // when empty).
    void ShowAppForCurrentStore(const std::string& appId, const std::string& storeName);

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

    // Build name -> the activity method that opens an app's page in that build's store.
    const std::map<std::string, std::string, std::less<>>& BuildStoreMap() const {
        return _buildStoreMap;
    }

private:
    bool Checked(std::string_view id, std::string_view operation) const;

    const std::shared_ptr<IActivityBridge> _currentActivity;
    const std::map<std::string, std::string, std::less<>> _buildStoreMap;
    std::shared_ptr<AppCatalogue> _catalogue;
    UrlOpener _openUrl;
    engine::Log& _log;
};

} // namespace orvanta
