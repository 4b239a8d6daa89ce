#pragma once

#include "framework/more-games/AppBuildData.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

// One app of the catalogue: its short name, its defaults and its data per build, the builds
// in the order the catalogue lists them.
class AppData {
public:
    using StoreData = std::pair<std::string, AppBuildData>; // build name, data

    // The resources name of the catalogue text.
    static constexpr std::string_view AppsDataJson = "AppsData";

    AppData(std::string shortName, AppBuildData defaultData, std::vector<StoreData> storeDatas)
        : ShortName(std::move(shortName)), DefaultData(std::move(defaultData)),
          _storeDatas(std::move(storeDatas)) {}

    std::string ShortName;
    AppBuildData DefaultData;

    const std::vector<StoreData>& StoreDatas() const { return _storeDatas; }
    // The entry of that build, or null; the pointer lives as long as this record.
    const AppBuildData* FindStoreData(std::string_view buildName) const;

private:
    std::vector<StoreData> _storeDatas;
};

} // namespace orvanta
