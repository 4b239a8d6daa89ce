#pragma once

#include "framework/native-plugins/IActivityBridge.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
} // namespace engine

namespace orvanta {

// The activity's stand-in on a desktop: store pages open as web pages through the platform's
// URL opener (never a shell), installed apps are those of a setting, vibration is a log line,
// and free storage is that of the file system holding the asked path.
class DesktopActivityBridge final : public IActivityBridge {
public:
    using UrlOpener = std::function<void(const std::string&)>;

    DesktopActivityBridge(UrlOpener openUrl, engine::Log& log);

    // Settings.
    std::vector<std::string> InstalledApps; // package names counted as installed
    std::string CountryCode = "US";
    std::string LanguageCode = "en";

    void CallVoid(std::string_view method, std::int64_t argument) override;
    void CallVoid(std::string_view method, const std::string& argument) override;
    std::int32_t CallInt(std::string_view method,
                         const std::vector<std::string>& argument) override;
    bool CallBool(std::string_view method, const std::string& argument) override;
    std::string CallString(std::string_view method) override;
    // A current platform level, so the 64-bit storage getters are used.
    std::int32_t SdkInt() override { return 33; }
    std::int64_t StatFs(const std::string& path, std::string_view getter) override;

    // The web page of a store method for an identifier; nothing for a store without one or
    // an identifier that is not a store identifier.
    static std::optional<std::string> StorePageAddress(std::string_view method,
                                                       std::string_view id);

private:
    UrlOpener _openUrl;
    engine::Log& _log;
};

} // namespace orvanta
