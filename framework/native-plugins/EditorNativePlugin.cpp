/*
 * Records each request in the log and answers with constants, so game code can run through its
 * device calls without effect. Its only state is the log, held by reference, which must outlive
 * the plugin. Country and language match DefaultNativePlugin, but free space gets a number here
 * instead of an exception.
 */
#include "framework/native-plugins/EditorNativePlugin.h"

#include "engine/core/Log.h"
#include "framework/native-plugins/StoreIdentifier.h"

namespace orvanta {

// Identifiers come from callers; ForLog keeps each call on one line.
void EditorNativePlugin::Vibrate(std::int64_t milliseconds) {
    _log.Info("EditorNativePlugin.Vibrate(" + std::to_string(milliseconds) + ")");
}
void EditorNativePlugin::RateThisApp() {
    _log.Info("EditorNativePlugin.RateThisApp");
}
void EditorNativePlugin::OpenAppPage() {
    _log.Info("EditorNativePlugin.OpenAppPage");
}
void EditorNativePlugin::RunOtherApp(const std::string& appId) {
    _log.Info("EditorNativePlugin.RunOtherApp(" + StoreIdentifier::ForLog(appId) + ")");
}
void EditorNativePlugin::ShowOtherApp(const std::string& appId) {
    _log.Info("EditorNativePlugin.ShowOtherApp(" + StoreIdentifier::ForLog(appId) + ")");
}
void EditorNativePlugin::ShowPublisherApps() {
    // Goes through the other overload, so a single line is logged and it shows the name.
    ShowPublisherApps("Orvanta");
}
void EditorNativePlugin::ShowPublisherApps(const std::string& publisherName) {
    _log.Info("EditorNativePlugin.ShowPublisherApps(" + StoreIdentifier::ForLog(publisherName) +
              ")");
}
// The list is ignored: however many identifiers are passed, none counts as installed, in agreement
// with IsAppInstalled.
std::uint32_t EditorNativePlugin::CountInstalledApps(const std::vector<std::string>&) {
    _log.Info("EditorNativePlugin.GetCountInstalledApps");
    return 0;
}
bool EditorNativePlugin::IsAppInstalled(const std::string&) {
    _log.Info("EditorNativePlugin.IsAppInstalled");
    return false;
}
std::string EditorNativePlugin::Country() {
    _log.Info("EditorNativePlugin.Country");
    return "US";
}
std::string EditorNativePlugin::Language() {
    _log.Info("EditorNativePlugin.Language");
    return "en";
}
std::int32_t EditorNativePlugin::FreeSpace() {
    _log.Info("FreeSpace");
    // In megabytes, as the interface demands.
    return 1000;
}

} // namespace orvanta
