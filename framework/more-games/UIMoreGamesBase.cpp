/*
 * Looks up the companion app and adds its block through the row methods that derived screens
 * supply. Catalogue is filled on first use and kept; a null answer is not remembered, so the next
 * call asks again.
 */
#include "framework/more-games/UIMoreGamesBase.h"

#include "framework/more-games/AppCatalogue.h"

#include <optional>
#include <vector>

namespace orvanta {

AppCatalogue* UIMoreGamesBase::GetCatalogue() {
    if (!Catalogue) Catalogue = AppCatalogue::FromRegistry();
    return Catalogue.get();
}

std::optional<AppBuildData> UIMoreGamesBase::CompanionApp() {
    AppCatalogue* catalogue = GetCatalogue();
    if (!catalogue) return std::nullopt;
    const AppIdentity current = catalogue->Current();
    const std::string companion = CorvilloApp;
    std::vector<AppBuildData> apps = catalogue->GetApps(
        current.ShortName, current.BuildName,
        [companion](const AppBuildData&) { return std::vector<std::string>{companion}; });
    if (apps.empty()) return std::nullopt;
    return apps.front();
}

int UIMoreGamesBase::ShowCorvilloBlock(int itemIndex) {
    const std::optional<AppBuildData> app = CompanionApp();
    if (!app) return itemIndex;
    // The title and the button each take an index and the gap takes none: started at 4, the title
    // gets 4, the button 5, and 6 is answered.
    AddHeader(CorvilloBlock, itemIndex);
    AddItem(itemIndex + 1, *app, true);
    AddEmptySpace();
    return itemIndex + 2;
}

} // namespace orvanta
