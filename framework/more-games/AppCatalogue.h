#pragma once

#include "framework/more-games/AppBuildData.h"
#include "framework/more-games/AppData.h"
#include "framework/more-games/AppIdentity.h"
#include "framework/more-games/BuildsRelation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetFileSystem;
class Log;
} // namespace engine

namespace orvanta {

class EntryPointBase;

// The publisher's apps per store build, read from the JSON text "AppsData" in the resources
// folder on first use, and the questions the menus and the native bridge ask of it: which
// store identifier opens an app in the store this build was made for, and which apps to show.
//
// The current app and build are asked of the identity source on every query, so a changed
// setting is seen at once. The text is read once; a read that found no text or no apps is
// tried again by the next query. Every miss is one log line and an empty answer.
//
// Each holder keeps its own copy (there is no process-wide catalogue); the text is small.
class AppCatalogue {
public:
    using IdentitySource = std::function<AppIdentity()>;
    // Picks one list (related apps, other apps, ...) from an app's build data.
    using ListSelector = std::function<std::vector<std::string>(const AppBuildData&)>;
    // Picks the full or the free build name of a store (BuildsRelation::SelectFull/SelectFree).
    using RelationSelector = const std::string& (*)(const BuildsRelation&);

    AppCatalogue(std::shared_ptr<const engine::AssetFileSystem> assets, engine::Log& log,
                 IdentitySource current);
    // Over the application object: its assets, its scene's log, and its ShortName and
    // BuildName (empty once the application is gone).
    static std::shared_ptr<AppCatalogue> ForApplication(EntryPointBase& application);
    // Over the registry's application; null when there is none.
    static std::shared_ptr<AppCatalogue> FromRegistry();

    AppIdentity Current() const { return _current ? _current() : AppIdentity{}; }

    // Every app in catalogue order (reading the text first when there are none yet).
    const std::vector<AppData>& GetAllApps();
    // Store relations by build name; a relation with both names is found under both.
    const std::map<std::string, BuildsRelation, std::less<>>& GetAllBuilds();
    std::optional<BuildsRelation> GetBuildsRelation(std::string_view buildName);

    std::optional<AppBuildData> GetAppBuildData(std::string_view shortName,
                                                std::string_view buildName);
    std::optional<AppBuildData> GetAppBuildData(std::string_view shortName); // current build
    // Id (not RedirectId) of the app in the current build; empty when missing.
    std::string GetIdByShortName(std::string_view shortName);
    // This app's own store identifier in the current build.
    std::string GetId();

    // Identifier (RedirectId when set, else Id) of an edition in the current build's store.
    std::string GetVersionId(std::string_view appShortName, RelationSelector relation);
    std::string GetFullVersionId(std::string_view appShortName);
    std::string GetFreeVersionId(std::string_view appShortName);
    // The free edition's, or the full edition's when the free one has none.
    std::string GetAnyVersionId(std::string_view appShortName);

    // Apps ready to show (Id, Name and Icon filled) for `store`, named by the list that
    // `byRaletions` takes from `currentApp`'s build data for that store, or from its defaults
    // when the store's list is empty. Apps not published in that store are left out.
    std::vector<AppBuildData> GetApps(std::string_view currentApp, std::string_view store,
                                      const ListSelector& byRaletions);
    std::vector<AppBuildData> GetRelatedApps();
    std::vector<AppBuildData> GetOtherApps();

    // Languages, for `buildName`, of the app that has `id` as the Id of one of its builds.
    std::optional<std::vector<std::string>> GetLanguages(std::string_view id,
                                                         std::string_view buildName);

    // Reads the text again, replacing what was read before.
    void ReadAddsData();

private:
    void ReadIfEmpty();
    const AppData* FindApp(std::string_view shortName) const;
    std::optional<AppBuildData> BuildDataOf(const AppData* app, std::string_view buildName);

    std::shared_ptr<const engine::AssetFileSystem> _assets;
    engine::Log& _log;
    IdentitySource _current;
    std::vector<AppData> _allAppsData;
    std::map<std::string, BuildsRelation, std::less<>> _allBuilds;
};

} // namespace orvanta
