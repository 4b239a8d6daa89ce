/*
 * Waits until the navigation controller has an active page, then makes a single attempt to open
 * the sorting page whose game name equals GameName. The candidates are collected below the app's
 * own scene object, after pages still waiting to be built have been built. Level and difficulty
 * travel to the page as one string in the navigation argument.
 */
#include "game/automation/GameLauncher.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/scene/DeferredPages.h"
#include "game/sorting-core/SortingPageBase.h"

#include <any>
#include <vector>

namespace game {

void GameLauncher::Update() {
    if (_done) return;
    auto& controller = orvanta::EntryPointBase::NavigationController;
    orvanta::EntryPointBase* app = orvanta::EntryPointBase::Current.Get();
    if (!controller || !app || !controller->ActivePage()) return; // the first page is not up yet
    // Set before the search, so a name that matches nothing logs one error instead of one in every
    // frame.
    _done = true;
    // The pages behind the start menu may not be built yet.
    if (auto* later = app->GetSceneObject().GetComponent<DeferredPages>()) later->BuildNow();
    std::vector<SortingPageBase*> pages;
    app->GetSceneObject().GetComponentsInChildren<SortingPageBase>(pages, true);
    std::string names;
    for (SortingPageBase* page : pages) {
        if (page->GetGameName() == GameName) {
            GetScene().GetLog().Info("Opening the game " + GameName + " at level " +
                                     std::to_string(Level) + ", difficulty " +
                                     std::to_string(Difficulty));
            // Level 3 at difficulty 1 arrives as "3 1".
            controller->NavigateTo(
                *page, std::any(std::to_string(Level) + " " + std::to_string(Difficulty)));
            return;
        }
        names += (names.empty() ? "" : ", ") + page->GetGameName();
    }
    GetScene().GetLog().Error("No game named \"" + GameName + "\" (the games: " +
                              (names.empty() ? "none" : names) + "); staying on the first page");
}

} // namespace game
