#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "framework/more-games/AppBuildData.h"

#include <memory>
#include <optional>
#include <string>

namespace orvanta {

class AppCatalogue;

// The more-games screen: the current app's related apps, then its other apps, and a block
// for the companion app. Derived screens lay the rows out.
class UIMoreGamesBase : public engine::Component {
public:
    std::string RelatedApplications = "Related applications";
    std::string OtherApplications = "Other applications";
    std::string CorvilloBlock = "Our companion app";
    std::string CorvilloApp = "corvillo";
    std::shared_ptr<const engine::Prefab> HeaderTemplate;
    std::shared_ptr<const engine::Prefab> ItemTemplate;
    // The catalogue asked; null: the registry's application's.
    std::shared_ptr<AppCatalogue> Catalogue;

    virtual void AddItem(int itemIndex, const AppBuildData& app, bool isLast) = 0;
    virtual void AddHeader(const std::string& text, int itemIndex) = 0;
    virtual void AddEmptySpace() = 0;
    virtual void Init(bool showCorvillo) = 0;

    void Init() { Init(false); }
    // Adds the companion app's title, button and a gap; answers the next free index.
    int ShowCorvilloBlock(int itemIndex);

protected:
    AppCatalogue* GetCatalogue();
    // The companion app as this build's store lists it; none when it is not published there.
    std::optional<AppBuildData> CompanionApp();
};

} // namespace orvanta
