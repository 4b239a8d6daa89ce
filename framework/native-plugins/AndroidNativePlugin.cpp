/*
 * Turns the game's requests into calls by name on the app's activity, or into addresses for the
 * URL opener. Store pages take one path: RateThisApp, OpenAppPage and ShowOtherApp all end in
 * ShowAppForCurrentStore, which picks the activity method from the build name. The publisher's
 * page bypasses the activity and needs only the opener. Identifiers pass through Checked before
 * they leave the class. FreeSpace alone catches exceptions; in the other methods those of the
 * activity reach the caller.
 */
#include "framework/native-plugins/AndroidNativePlugin.h"

#include "engine/core/Log.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/native-plugins/IActivityBridge.h"
#include "framework/native-plugins/StoreIdentifier.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

namespace orvanta {

namespace {
constexpr std::string_view PublisherFormat = "market://search?q=pub:";
constexpr std::string_view AmazonPublisherFormat = "amzn://apps/android?p=";
constexpr std::string_view AmazonPublisherSuffix = "&showAll=1";
} // namespace

// Several builds share a store, so both "nookFull" and "nookFree" lead to "openAppInNookStore".
// The activity is called by these names, so a misspelt one shows up only at run time. The log is
// kept by reference and must outlive the plugin.
AndroidNativePlugin::AndroidNativePlugin(std::shared_ptr<IActivityBridge> activity,
                                         std::shared_ptr<AppCatalogue> catalogue, UrlOpener openUrl,
                                         engine::Log& log)
    : _currentActivity(std::move(activity)),
      _buildStoreMap{{"googlePlayFull", "openAppInGooglePlay"},
                     {"googlePlayFree", "openAppInGooglePlay"},
                     {"nookFull", "openAppInNookStore"},
                     {"nookFree", "openAppInNookStore"},
                     {"amazonFull", "openAppInAmazonStore"},
                     {"amazonFree", "openAppInAmazonStore"},
                     {"amazonUnderground", "openAppInAmazonStore"},
                     {"samsungFull", "openAppInSamsungStore"},
                     {"fuhuFull", "openAppInFuhuStore"},
                     {"fuhuFree", "openAppInFuhuStore"}},
      _catalogue(std::move(catalogue)), _openUrl(std::move(openUrl)), _log(log) {}

AndroidNativePlugin::~AndroidNativePlugin() = default;

// The operation only names the caller in the log line. The refused text may hold anything, hence
// ForLog.
bool AndroidNativePlugin::Checked(std::string_view id, std::string_view operation) const {
    if (StoreIdentifier::IsValid(id)) return true;
    _log.Error("AndroidNativePlugin." + std::string(operation) + ": refused the identifier '" +
               StoreIdentifier::ForLog(id) +
               "' (only letters, digits, '.', '_' and '-' may appear)");
    return false;
}

void AndroidNativePlugin::ShowAppForCurrentStore(const std::string& appId,
                                                 const std::string& storeName) {
    if (!_currentActivity) return;
    // A given store name wins over the current build. With neither a name nor a catalogue the
    // build stays empty, matches no entry and ends in the error below.
    const std::string build =
        storeName.empty() && _catalogue ? _catalogue->Current().BuildName : storeName;
    const auto method = _buildStoreMap.find(build);
    if (method == _buildStoreMap.end()) {
        _log.Error("AndroidNativePlugin.ShowAppForCurrentStore: no store for the build '" +
                   StoreIdentifier::ForLog(build) + "'; the page is not opened");
        return;
    }
    // Checked after the store lookup, so a call with both an unknown build and a bad identifier
    // logs only the build.
    if (!Checked(appId, "ShowAppForCurrentStore")) return;
    _currentActivity->CallVoid(method->second, appId);
}

void AndroidNativePlugin::RateThisApp() {
    OpenAppPage();
}

void AndroidNativePlugin::OpenAppPage() {
    if (!_currentActivity) return; // before the catalogue is asked, so nothing is logged
    ShowAppForCurrentStore(_catalogue ? _catalogue->GetId() : std::string{}, "");
}

void AndroidNativePlugin::ShowOtherApp(const std::string& appId) {
    ShowAppForCurrentStore(appId, "");
}

void AndroidNativePlugin::RunOtherApp(const std::string& appId) {
    if (!_currentActivity || !Checked(appId, "RunOtherApp")) return;
    _currentActivity->CallVoid("startAnotherAppAndFinishCurrent", appId);
}

void AndroidNativePlugin::ShowPublisherApps() {
    ShowPublisherApps(PublisherName);
}

// Works without an activity, unlike the other actions.
void AndroidNativePlugin::ShowPublisherApps(const std::string& publisherName) {
    const std::string build = _catalogue ? _catalogue->Current().BuildName : std::string{};
    std::string url;
    if (build == "amazonFull" || build == "amazonFree") {
        // The Amazon store lists the publisher's apps from one of them: this app's own page.
        const std::string id = _catalogue ? _catalogue->GetId() : std::string{};
        // The identifier goes into the address unencoded, so it has to pass the check first. This
        // branch implies a catalogue, because without one the build is empty.
        if (!Checked(id, "ShowPublisherApps")) return;
        url = std::string(AmazonPublisherFormat) + id + std::string(AmazonPublisherSuffix);
    } else {
        // A publisher's name may hold spaces or '&', which Checked would refuse, so it is encoded
        // instead.
        url = std::string(PublisherFormat) + StoreIdentifier::PercentEncode(publisherName);
    }
    _log.Info("Showing MoreGames. URL=" + url);
    if (_openUrl) _openUrl(url);
}

// Refused identifiers are dropped and the rest are asked in one call, in their original order and
// with duplicates kept. If none is left, the activity is not called.
std::uint32_t AndroidNativePlugin::CountInstalledApps(const std::vector<std::string>& appIds) {
    if (!_currentActivity) return 0;
    // An identifier that cannot be a package is not installed; the others are asked.
    std::vector<std::string> asked;
    for (const std::string& id : appIds)
        if (Checked(id, "CountInstalledApps")) asked.push_back(id);
    if (asked.empty()) return 0;
    const std::int32_t count = _currentActivity->CallInt("getNumberOfInstalledApps", asked);
    // A negative answer would become a huge unsigned number, so it counts as 0.
    return count > 0 ? static_cast<std::uint32_t>(count) : 0;
}

bool AndroidNativePlugin::IsAppInstalled(const std::string& appId) {
    if (!_currentActivity || !Checked(appId, "IsAppInstalled")) return false;
    return _currentActivity->CallBool("isInstalled", appId);
}

std::string AndroidNativePlugin::Country() {
    return _currentActivity ? _currentActivity->CallString("getCountry") : std::string{};
}

std::string AndroidNativePlugin::Language() {
    return _currentActivity ? _currentActivity->CallString("getLanguage") : std::string{};
}

void AndroidNativePlugin::Vibrate(std::int64_t milliseconds) {
    if (_currentActivity) _currentActivity->CallVoid("vibrate", milliseconds);
}

// Multiplies free blocks by block size and answers whole megabytes, rounded toward zero. For
// example, 3000000 blocks of 4096 bytes are 12288000000 bytes, or 11718.75 megabytes, answered as
// 11718. A failure is logged as a warning and answered as 0, so a caller cannot tell it from a
// full disk.
std::int32_t AndroidNativePlugin::FreeSpace() {
    if (!_currentActivity) return 0;
    try {
        const std::int32_t sdk = _currentActivity->SdkInt();
        std::int64_t blocks = 0;
        std::int64_t blockSize = 0;
        if (sdk < 18) {
            // The int getters of old devices.
            blocks = static_cast<std::int32_t>(
                _currentActivity->StatFs(PersistentDataPath, "getAvailableBlocks"));
            blockSize = static_cast<std::int32_t>(
                _currentActivity->StatFs(PersistentDataPath, "getBlockSize"));
        } else {
            blocks = _currentActivity->StatFs(PersistentDataPath, "getAvailableBlocksLong");
            blockSize = _currentActivity->StatFs(PersistentDataPath, "getBlockSizeLong");
        }
        std::int64_t bytes = 0;
        // Both factors are 64 bits wide, as the product soon passes 32 bits; if it passes 64, the
        // exception goes to the handler below.
        if (__builtin_mul_overflow(blocks, blockSize, &bytes))
            throw std::overflow_error("the free blocks times their size do not fit 64 bits");
        // Scaling by 2^-20 turns bytes into megabytes.
        const float megabytes = static_cast<float>(bytes) * std::ldexp(1.0f, -20);
        // Out of the int range (only a nonsensical answer gets there) saturates.
        if (!(megabytes < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
        if (!(megabytes > -2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(megabytes);
    } catch (const std::exception& e) {
        _log.Warning(std::string("AndroidNativePlugin.FreeSpace: ") + e.what());
        return 0;
    }
}

} // namespace orvanta
