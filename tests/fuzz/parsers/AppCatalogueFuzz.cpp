// libFuzzer target for the publisher's app catalogue ("AppsData" in the resources): the input is
// the catalogue file, read by the catalogue the more-games screen and the store bridge use,
// then asked every question they ask, as this app in each store build the catalogue names.
// Any text gives answers; an app offered to show always has its identifier, name and icon.
#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"
#include "framework/more-games/AppCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// One resources folder for the whole run, mounted once (the file system is one per process).
struct Resources {
    engine::Log log;
    std::filesystem::path folder;
    std::shared_ptr<engine::AssetFileSystem> files;

    Resources() {
        log.SetEcho(false);
        folder = std::filesystem::temp_directory_path() / ("app-catalogue-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        files = std::make_shared<engine::AssetFileSystem>(log);
        if (!files->MountResources(folder)) std::abort();
    }
    ~Resources() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void Check(const std::vector<orvanta::AppBuildData>& shown) {
    for (const auto& app : shown)
        if (app.Id.empty() || app.Name.empty() || app.Icon.empty()) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Resources resources;
    {
        std::ofstream out(resources.folder / "AppsData.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Log log;
    log.SetEcho(false);
    std::string build = "googlePlayFree";
    orvanta::AppCatalogue catalogue(resources.files, log, [&build] { return orvanta::AppIdentity{"sorting", build}; });
    std::vector<std::string> builds{build};
    // A bounded number of builds and apps keeps each input quick.
    for (const auto& [name, relation] : catalogue.GetAllBuilds())
        if (builds.size() < 8) builds.push_back(name);
    for (const std::string& each : builds) {
        build = each;
        Check(catalogue.GetRelatedApps());
        Check(catalogue.GetOtherApps());
        (void)catalogue.GetId();
        // Copied: a query may read the catalogue again, which replaces the list.
        std::vector<std::string> apps;
        for (const auto& app : catalogue.GetAllApps())
            if (apps.size() < 16) apps.push_back(app.ShortName);
        for (const std::string& app : apps) {
            (void)catalogue.GetAnyVersionId(app);
            (void)catalogue.GetFullVersionId(app);
            if (auto ownData = catalogue.GetAppBuildData(app)) (void)catalogue.GetLanguages(ownData->Id, each);
            Check(catalogue.GetApps(app, each, [](const orvanta::AppBuildData& d) { return d.Promo; }));
        }
    }
    return 0;
}
