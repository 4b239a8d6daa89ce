/*
 * Looks up an app's data by exact build name in list order; the first of equal names wins.
 */
#include "framework/more-games/AppData.h"

#include <algorithm>

namespace orvanta {

const AppBuildData* AppData::FindStoreData(std::string_view buildName) const {
    const auto it = std::find_if(_storeDatas.begin(), _storeDatas.end(),
                                 [&](const StoreData& entry) { return entry.first == buildName; });
    return it == _storeDatas.end() ? nullptr : &it->second;
}

} // namespace orvanta
