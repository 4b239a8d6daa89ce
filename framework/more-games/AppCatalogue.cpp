/*
 * Reads the catalogue text into two tables, the apps in listed order and the store relations keyed
 * by build name, and answers queries from them. A typical lookup makes sure the text was read,
 * finds the app by short name and then the build entry inside it. Questions about an edition first
 * go through the relation of the current build to get the name of the full or free build. One read
 * fills both tables, and pointers into them last only until the next read.
 */
#include "framework/more-games/AppCatalogue.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/application/EntryPointBase.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace orvanta {

namespace {

using Json = nlohmann::ordered_json;

// AppsDataJson is a string_view, so one std::string copy is kept for joining into the messages
// with +.
const std::string& FileName() {
    static const std::string name(AppData::AppsDataJson);
    return name;
}

// A text field of a catalogue object; a value of another type is reported and left empty.
std::string Text(const Json& object, const char* key, std::string_view where, engine::Log& log) {
    const auto it = object.find(key);
    // Missing and null both count as not given and pass in silence; only a wrong type is logged.
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    log.Error(FileName() + ": \"" + key + "\" of " + std::string(where) +
              " is not a text; ignored");
    return {};
}

// A bad entry costs only itself: ["a", 5, "b"] logs one error and gives a, b in that order. A
// missing or null list is empty without a message.
std::vector<std::string> TextList(const Json& object, const char* key, std::string_view where,
                                  engine::Log& log) {
    std::vector<std::string> list;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return list;
    if (!it->is_array()) {
        log.Error(FileName() + ": \"" + key + "\" of " + std::string(where) +
                  " is not a list; ignored");
        return list;
    }
    for (const Json& item : *it) {
        if (item.is_string())
            list.push_back(item.get<std::string>());
        else
            log.Error(FileName() + ": an entry of \"" + key + "\" of " + std::string(where) +
                      " is not a text; left out");
    }
    return list;
}

AppBuildData ReadBuildData(const Json& object, std::string_view where, engine::Log& log) {
    AppBuildData data;
    data.Id = Text(object, "id", where, log);
    data.Icon = Text(object, "icon", where, log);
    data.Name = Text(object, "name", where, log);
    data.RedirectId = Text(object, "redirectId", where, log);
    data.OtherApps = TextList(object, "otherApps", where, log);
    data.RelatedApps = TextList(object, "relatedApps", where, log);
    data.Promo = TextList(object, "promo", where, log);
    data.Languages = TextList(object, "languages", where, log);
    return data;
}

// Unlike the field readers above, this reports a missing key as an error. The result points into
// root, so it must not be used after root is gone.
const Json* ArrayOf(const Json& root, const char* key, engine::Log& log) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        log.Error(FileName() + ": \"" + key + "\" is missing or not a list");
        return nullptr;
    }
    return &*it;
}

const std::string& IdOrRedirect(const AppBuildData& data) {
    return data.RedirectId.empty() ? data.Id : data.RedirectId;
}

} // namespace

// The log is held by reference and must outlive the catalogue, while ownership of the assets is
// shared.
AppCatalogue::AppCatalogue(std::shared_ptr<const engine::AssetFileSystem> assets, engine::Log& log,
                           IdentitySource current)
    : _assets(std::move(assets)), _log(log), _current(std::move(current)) {}

std::shared_ptr<AppCatalogue> AppCatalogue::ForApplication(EntryPointBase& application) {
    // The lambda holds a Ref and asks it on each call instead of capturing a plain pointer, so a
    // catalogue that outlives the application gets an empty identity.
    engine::Ref<EntryPointBase> app(&application);
    return std::make_shared<AppCatalogue>(
        application.Assets, application.GetScene().GetLog(), [app] {
            const EntryPointBase* current = app.Get();
            return current ? AppIdentity{current->ShortName, current->BuildName} : AppIdentity{};
        });
}

std::shared_ptr<AppCatalogue> AppCatalogue::FromRegistry() {
    EntryPointBase* app = EntryPointBase::Current.Get();
    return app ? ForApplication(*app) : nullptr;
}

// Both tables are cleared before anything can fail, so a failed read leaves them empty rather than
// stale. References and pointers to earlier entries are invalid after this call.
void AppCatalogue::ReadAddsData() {
    _allBuilds.clear();
    _allAppsData.clear();
    const std::optional<std::string> text =
        _assets ? _assets->LoadText(AppData::AppsDataJson) : std::nullopt;
    if (!text) {
        _log.Error("Can not find AppsDataJson:" + FileName());
        return;
    }
    const std::optional<Json> root = engine::JsonReader::Parse(*text, FileName(), _log);
    if (!root) return; // the reader said where the text is broken
    if (!root->is_object()) {
        _log.Error(FileName() + ": the catalogue is not a JSON object");
        return;
    }

    // A missing relations list does not stop the read: the apps below are still loaded, and just
    // the lookups by store find nothing.
    if (const Json* stores = ArrayOf(*root, "buldsRelations", _log)) {
        for (const Json& store : *stores) {
            if (!store.is_object()) {
                _log.Error(FileName() +
                           ": an entry of \"buldsRelations\" is not an object; left out");
                continue;
            }
            BuildsRelation relation;
            relation.Full = Text(store, "full", "a store", _log);
            relation.Free = Text(store, "free", "a store", _log);
            // With neither name there is no key to file the relation under.
            if (relation.Full.empty() && relation.Free.empty()) continue;
            relation.Platform = Text(store, "platform", "a store", _log);
            relation.StoreName = Text(store, "storeName", "a store", _log);
            // A store with Full "x" and Free "y" is stored twice, under x and under y, so either
            // build finds its sibling. A later store that repeats a build name replaces the
            // earlier one under that key.
            if (!relation.Full.empty()) _allBuilds[relation.Full] = relation;
            if (!relation.Free.empty()) _allBuilds[relation.Free] = relation;
        }
    }

    const Json* apps = ArrayOf(*root, "apps", _log);
    if (!apps) return;
    for (const Json& app : *apps) {
        // The default iterator is a placeholder for an entry that is not an object. The is_object
        // test in the next condition must stay first, because it keeps that iterator from being
        // compared or dereferenced.
        const auto name = app.is_object() ? app.find("shortName") : Json::const_iterator{};
        if (!app.is_object() || name == app.end() || !name->is_string()) {
            _log.Error(FileName() + ": an app without a \"shortName\" text; left out");
            continue;
        }
        const std::string shortName = name->get<std::string>();
        AppBuildData defaults;
        std::vector<AppData::StoreData> builds;
        // Apart from shortName, each key is taken as a build name, with "default" set aside as the
        // app's defaults. That entry never joins the builds, so FindStoreData("default") does not
        // find it.
        for (const auto& [key, value] : app.items()) {
            if (key == "shortName") continue;
            const std::string where = "app '" + shortName + "' build '" + key + "'";
            if (!value.is_object()) {
                _log.Error(FileName() + ": " + where + " is not an object; left out");
                continue;
            }
            if (key == "default")
                defaults = ReadBuildData(value, where, _log);
            else
                builds.emplace_back(key, ReadBuildData(value, where, _log));
        }
        // Repeated short names are all kept in the list, but FindApp returns the first.
        _allAppsData.emplace_back(shortName, std::move(defaults), std::move(builds));
    }
}

void AppCatalogue::ReadIfEmpty() {
    if (_allAppsData.empty()) ReadAddsData();
}

const std::vector<AppData>& AppCatalogue::GetAllApps() {
    ReadIfEmpty();
    return _allAppsData;
}

const std::map<std::string, BuildsRelation, std::less<>>& AppCatalogue::GetAllBuilds() {
    // Emptiness of the relations, not of the apps, decides here. A text without usable relations
    // is therefore read again on each call, which also replaces the apps.
    if (_allBuilds.empty()) ReadAddsData();
    return _allBuilds;
}

std::optional<BuildsRelation> AppCatalogue::GetBuildsRelation(std::string_view buildName) {
    const auto& builds = GetAllBuilds();
    const auto it = builds.find(buildName);
    if (it == builds.end()) return std::nullopt;
    return it->second;
}

// Does not read the text itself, so callers must have triggered the read. The pointer is into
// _allAppsData and must not be kept across another read.
const AppData* AppCatalogue::FindApp(std::string_view shortName) const {
    const auto it = std::find_if(_allAppsData.begin(), _allAppsData.end(),
                                 [&](const AppData& app) { return app.ShortName == shortName; });
    return it == _allAppsData.end() ? nullptr : &*it;
}

// Takes a null app so that callers can pass a lookup result straight in. The data is returned as a
// copy, which stays valid when the catalogue is read again.
std::optional<AppBuildData> AppCatalogue::BuildDataOf(const AppData* app,
                                                      std::string_view buildName) {
    if (!app) {
        _log.Warning("Can not find app in AppData.");
        return std::nullopt;
    }
    if (const AppBuildData* data = app->FindStoreData(buildName)) return *data;
    _log.Warning("Can not find build " + std::string(buildName));
    return std::nullopt;
}

std::optional<AppBuildData> AppCatalogue::GetAppBuildData(std::string_view shortName,
                                                          std::string_view buildName) {
    ReadIfEmpty();
    return BuildDataOf(FindApp(shortName), buildName);
}

std::optional<AppBuildData> AppCatalogue::GetAppBuildData(std::string_view shortName) {
    return GetAppBuildData(shortName, Current().BuildName);
}

std::string AppCatalogue::GetIdByShortName(std::string_view shortName) {
    const auto data = GetAppBuildData(shortName);
    return data ? data->Id : std::string{};
}

std::string AppCatalogue::GetId() {
    return GetIdByShortName(Current().ShortName);
}

std::string AppCatalogue::GetVersionId(std::string_view appShortName, RelationSelector relation) {
    const std::string buildName = Current().BuildName;
    // This must come before FindApp: it may read the text again, which would leave an app pointer
    // taken earlier dangling. The same read loads the apps, so no ReadIfEmpty is needed.
    const auto& builds = GetAllBuilds();
    const auto store = builds.find(buildName);
    if (store == builds.end()) return {};
    // If the current build is "y" in a store with Full "x" and Free "y", SelectFull gives "x", and
    // the app's entry for "x" then supplies the identifier.
    const std::string& target = relation(store->second);
    const AppData* app = FindApp(appShortName);
    if (target.empty() || !app) return {};
    const AppBuildData* data = app->FindStoreData(target);
    return data ? IdOrRedirect(*data) : std::string{};
}

std::string AppCatalogue::GetFullVersionId(std::string_view appShortName) {
    return GetVersionId(appShortName, &BuildsRelation::SelectFull);
}

std::string AppCatalogue::GetFreeVersionId(std::string_view appShortName) {
    return GetVersionId(appShortName, &BuildsRelation::SelectFree);
}

std::string AppCatalogue::GetAnyVersionId(std::string_view appShortName) {
    std::string id = GetFreeVersionId(appShortName);
    return id.empty() ? GetFullVersionId(appShortName) : id;
}

std::vector<AppBuildData> AppCatalogue::GetApps(std::string_view currentApp, std::string_view store,
                                                const ListSelector& byRaletions) {
    ReadIfEmpty();
    const AppData* app = FindApp(currentApp);
    if (!app) {
        _log.Error("Can not find application:'" + std::string(currentApp) +
                   "' Insert correct shortName for Application.");
        return {};
    }
    if (store.empty()) {
        _log.Error("Insert correct store name for Application.");
        return {};
    }
    // With defaults [a, b], a store list [c] gives [c], while an empty or absent store list leaves
    // [a, b].
    std::vector<std::string> names = byRaletions(app->DefaultData);
    if (const AppBuildData* own = app->FindStoreData(store)) {
        std::vector<std::string> forStore = byRaletions(*own);
        if (!forStore.empty()) names = std::move(forStore); // replaces, never merges
    }

    std::vector<AppBuildData> result;
    // One lookup serves all the names. When the store has no relation, each app found below is
    // logged and skipped, so the result is empty.
    const auto relation = _allBuilds.find(store);
    for (const std::string& name : names) {
        const AppData* other = FindApp(name);
        if (!other) {
            _log.Error("Can not find app: " + name);
            continue;
        }
        if (relation == _allBuilds.end()) {
            _log.Error("Can not find store: " + std::string(store));
            continue;
        }
        const std::string& fullName = relation->second.Full;
        const std::string& freeName = relation->second.Free;
        // An edition the store does not have stays null here, as does one for which this app has
        // no entry.
        const AppBuildData* full = fullName.empty() ? nullptr : other->FindStoreData(fullName);
        const AppBuildData* free = freeName.empty() ? nullptr : other->FindStoreData(freeName);

        // The identifier prefers the free edition; name and icon prefer the defaults, then
        // the full edition.
        AppBuildData shown;
        // The presence of a free entry decides, not its contents: the full entry's identifier is
        // used only when there is no free entry.
        if (const AppBuildData* chosen = free ? free : full) shown.Id = IdOrRedirect(*chosen);
        // The member pointer lets name and icon share one search order, each on its own. With an
        // empty default name, "A" in the full entry and "B" in the free one, the name is "A".
        const auto pick = [&](std::string AppBuildData::*field) {
            if (!(other->DefaultData.*field).empty()) return other->DefaultData.*field;
            if (full && !(full->*field).empty()) return full->*field;
            return free ? free->*field : std::string{};
        };
        shown.Name = pick(&AppBuildData::Name);
        shown.Icon = pick(&AppBuildData::Icon);
        // An app with neither edition in this store has no Id and is dropped here. Entries that
        // pass carry just Id, Name and Icon; their lists stay empty.
        if (shown.Id.empty() || shown.Name.empty() || shown.Icon.empty()) {
            _log.Warning("Incorrect app data: icon=" + shown.Icon + " id=" + shown.Id + " name=" +
                         shown.Name + " Maybe this application is not published in this store.");
            continue;
        }
        result.push_back(std::move(shown));
    }
    return result;
}

std::vector<AppBuildData> AppCatalogue::GetRelatedApps() {
    // The identity is asked for once, so short name and build come from the same answer.
    const AppIdentity current = Current();
    return GetApps(current.ShortName, current.BuildName,
                   [](const AppBuildData& data) { return data.RelatedApps; });
}

std::vector<AppBuildData> AppCatalogue::GetOtherApps() {
    const AppIdentity current = Current();
    return GetApps(current.ShortName, current.BuildName,
                   [](const AppBuildData& data) { return data.OtherApps; });
}

std::optional<std::vector<std::string>> AppCatalogue::GetLanguages(std::string_view id,
                                                                   std::string_view buildName) {
    ReadIfEmpty();
    // The id may belong to any build of the app, while the languages come from the entry for
    // buildName, which can be a different one. RedirectId is not compared, and the first matching
    // app wins.
    const auto owner =
        std::find_if(_allAppsData.begin(), _allAppsData.end(), [&](const AppData& app) {
            return std::any_of(
                app.StoreDatas().begin(), app.StoreDatas().end(),
                [&](const AppData::StoreData& entry) { return entry.second.Id == id; });
        });
    // An unknown id becomes a null app, which BuildDataOf logs and turns into nullopt.
    const auto data = BuildDataOf(owner == _allAppsData.end() ? nullptr : &*owner, buildName);
    if (!data) return std::nullopt;
    return data->Languages;
}

} // namespace orvanta
