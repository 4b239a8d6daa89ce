/*
 * Fills a list with one item per related and other app from the catalogue, and sets up a separate
 * button for a companion app. Init gathers the data and AddItem copies the template for each
 * entry. The enable and disable calls switch the whole screen and manage a reserve event system,
 * which is active only while the scene has no other UICamera.
 */
#include "framework/more-games/UIMoreGames.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/more-games/UIMoreGamesItem.h"

#include <optional>
#include <vector>

namespace orvanta {

void UIMoreGames::Init(bool /*showAllInOne*/) {
    // Without a catalogue both lists are empty and no items are added, but the companion button is
    // still handled.
    AppCatalogue* catalogue = GetCatalogue();
    const std::vector<AppBuildData> related = catalogue ? catalogue->GetRelatedApps() : std::vector<AppBuildData>{};
    const std::vector<AppBuildData> other = catalogue ? catalogue->GetOtherApps() : std::vector<AppBuildData>{};
    if (const std::optional<AppBuildData> companion = CompanionApp()) {
        GetScene().GetLog().Info("Showing corvillo");
        if (UIMoreGamesItem* button = CompanionAppButton.Get()) {
            button->SetIcon(companion->Icon);
            button->SetLink(companion->Id);
        }
    }
    // Indexes start at 1 and appear in the object names: two related and two other apps give Item
    // 1, Item 2, Item 4 and Item 5.
    int index = 0;
    for (std::size_t i = 0; i < related.size(); ++i) AddItem(++index, related[i], i + 1 == related.size());
    ++index; // one index is left out between the two groups
    for (std::size_t i = 0; i < other.size(); ++i) AddItem(++index, other[i], i + 1 == other.size());
}

void UIMoreGames::AddItem(int itemIndex, const AppBuildData& app, bool /*isLast*/) {
    if (!ItemTemplate || !ItemsList) {
        GetScene().GetLog().Error("UIMoreGames: no item template or no items list", GetSceneObject().GetName());
        return;
    }
    engine::SceneObject& copy = SceneObjectExtendedMethods::AddChild(GetScene(), ItemsList.Get(), *ItemTemplate, false);
    copy.SetName("Item " + std::to_string(itemIndex));
    if (auto* item = copy.GetComponentInChildren<UIMoreGamesItem>(true)) {
        item->Screen = this;
        item->SetIcon(app.Icon);
        item->SetLink(app.Id);
    }
}

// Names must match exactly. The result points into Icons, so changing that list can invalidate it;
// null means no such icon.
const UIMoreGames::IconSprite* UIMoreGames::FindIcon(const std::string& name) const {
    for (const IconSprite& icon : Icons)
        if (icon.Name == name) return &icon;
    return nullptr;
}

void UIMoreGames::EnableForCustomLoading() {
    GetSceneObject().SetActive(true);
    CheckEventSystem();
}

void UIMoreGames::DisableForCustomLoading() {
    if (ReserveEventSystem) ReserveEventSystem->SetActive(false);
    GetSceneObject().SetActive(false);
}

void UIMoreGames::CheckEventSystem() {
    engine::SceneObject* reserve = ReserveEventSystem.Get();
    if (!reserve) return;
    // Look with the reserve off, so its own dispatcher does not count.
    reserve->SetActive(false);
    reserve->SetActive(GetScene().FindObjectOfType<engine::UICamera>() == nullptr);
}

} // namespace orvanta
