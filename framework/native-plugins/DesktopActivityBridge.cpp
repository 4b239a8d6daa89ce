/*
 * Answers the activity's methods by comparing their names with the ones known here. Store methods
 * are looked up in a table of web prefixes, and the resulting address goes to the URL opener.
 * Installed-app queries search the InstalledApps setting, and storage getters read statvfs. An
 * unknown name throws, whereas a known request that cannot be carried out here is logged as a
 * warning.
 */
#include "framework/native-plugins/DesktopActivityBridge.h"

#include "engine/core/Log.h"
#include "framework/native-plugins/StoreIdentifier.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/statvfs.h>
#include <utility>

namespace orvanta {

namespace {

struct StorePage {
    std::string_view method;
    std::string_view prefix; // empty: the store has no web page
};

// The method names must match those AndroidNativePlugin keeps in its build map, so a new store
// needs an entry in both. The identifier is appended to the prefix, which therefore has to end
// exactly where it belongs.
constexpr std::array<StorePage, 5> StorePages{{
    {"openAppInGooglePlay", "https://play.google.com/store/apps/details?id="},
    {"openAppInAmazonStore", "https://www.amazon.com/gp/mas/dl/android?p="},
    {"openAppInSamsungStore", "https://galaxystore.samsung.com/detail/"},
    {"openAppInNookStore", "https://www.barnesandnoble.com/s/"},
    {"openAppInFuhuStore", ""},
}};

// The pointer refers to the static table and stays valid; null means the name is not a store
// method.
const StorePage* FindStorePage(std::string_view method) {
    const auto it = std::find_if(StorePages.begin(), StorePages.end(),
                                 [&](const StorePage& page) { return page.method == method; });
    return it == StorePages.end() ? nullptr : &*it;
}

// Marked noreturn so that CallString can end with it and needs no return value after it.
[[noreturn]] void NoSuchMethod(std::string_view method) {
    throw std::invalid_argument("the activity has no method '" + StoreIdentifier::ForLog(method) +
                                "'");
}

} // namespace

DesktopActivityBridge::DesktopActivityBridge(UrlOpener openUrl, engine::Log& log)
    : _openUrl(std::move(openUrl)), _log(log) {}

std::optional<std::string> DesktopActivityBridge::StorePageAddress(std::string_view method,
                                                                   std::string_view id) {
    const StorePage* page = FindStorePage(method);
    // A valid identifier holds only letters, digits, '.', '_' and '-', so it can be appended
    // without encoding.
    if (!page || page->prefix.empty() || !StoreIdentifier::IsValid(id)) return std::nullopt;
    return std::string(page->prefix) + std::string(id);
}

// The argument's type selects the overload, so "vibrate" passed with a string reaches the other
// one and throws.
void DesktopActivityBridge::CallVoid(std::string_view method, std::int64_t argument) {
    if (method != "vibrate") NoSuchMethod(method);
    _log.Info("vibrate " + std::to_string(argument) + " ms (no vibration on this device)");
}

void DesktopActivityBridge::CallVoid(std::string_view method, const std::string& argument) {
    // Handled before the table lookup, which does not know this method and would make it throw.
    if (method == "startAnotherAppAndFinishCurrent") {
        _log.Warning("cannot start another app on this device: " +
                     StoreIdentifier::ForLog(argument));
        return;
    }
    // StorePageAddress answers nothing both for an unknown method and for a store without a page.
    // Testing the name first lets the unknown method throw, while "openAppInFuhuStore" only logs
    // the warning.
    if (!FindStorePage(method)) NoSuchMethod(method);
    const std::optional<std::string> address = StorePageAddress(method, argument);
    if (!address) {
        _log.Warning(std::string(method) + ": no web page for '" +
                     StoreIdentifier::ForLog(argument) + "' in this store; nothing opened");
        return;
    }
    _log.Info(std::string(method) + ": " + *address);
    if (_openUrl) _openUrl(*address);
}

std::int32_t DesktopActivityBridge::CallInt(std::string_view method,
                                            const std::vector<std::string>& argument) {
    if (method != "getNumberOfInstalledApps") NoSuchMethod(method);
    // Counts entries of the request, not distinct apps: asking for "a", "a" and "b" with only "a"
    // installed answers 2.
    return static_cast<std::int32_t>(
        std::count_if(argument.begin(), argument.end(), [&](const std::string& id) {
            return std::find(InstalledApps.begin(), InstalledApps.end(), id) != InstalledApps.end();
        }));
}

bool DesktopActivityBridge::CallBool(std::string_view method, const std::string& argument) {
    if (method != "isInstalled") NoSuchMethod(method);
    return std::find(InstalledApps.begin(), InstalledApps.end(), argument) != InstalledApps.end();
}

std::string DesktopActivityBridge::CallString(std::string_view method) {
    if (method == "getCountry") return CountryCode;
    if (method == "getLanguage") return LanguageCode;
    NoSuchMethod(method);
}

// An empty path means the working directory. Each call examines the file system anew, so the block
// count and the block size come from separate readings.
std::int64_t DesktopActivityBridge::StatFs(const std::string& path, std::string_view getter) {
    struct statvfs stats {};
    if (statvfs(path.empty() ? "." : path.c_str(), &stats) != 0)
        throw std::runtime_error("cannot examine '" + StoreIdentifier::ForLog(path) +
                                 "': " + std::strerror(errno));
    // The blocks open to unprivileged users, counted in units of f_frsize. The size getter must
    // therefore answer f_frsize and not f_bsize, or the caller's product would be wrong.
    if (getter == "getAvailableBlocks" || getter == "getAvailableBlocksLong")
        return static_cast<std::int64_t>(stats.f_bavail);
    if (getter == "getBlockSize" || getter == "getBlockSizeLong")
        return static_cast<std::int64_t>(stats.f_frsize);
    throw std::invalid_argument("StatFs has no method '" + StoreIdentifier::ForLog(getter) + "'");
}

} // namespace orvanta
