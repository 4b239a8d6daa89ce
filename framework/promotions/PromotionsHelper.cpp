/*
 * Decides what the exit from the root page offers and ends in one of three ways: the companion
 * banner, one promotion popup, or a plain step back. PreparePromotion makes the choice from the
 * installed apps, the application's switches and the stored options, and ShowPromotion builds the
 * popup. The stored options carry the state from one exit to the next: how often the banner was
 * shown and which promotions are finished.
 */
#include "framework/promotions/PromotionsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/application/EntryPointBase.h"
#include "framework/local-storage/OptionsProviderBase.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/native-plugins/NativePluginFactory.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/popup/ImagePopUpBase.h"
#include "framework/popup/PopUpButtons.h"
#include "framework/promotions/CorvilloBannerHelperBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <algorithm>
#include <vector>

namespace orvanta {

namespace {
// How many of the apps the bridge finds installed; an empty identifier is never installed.
std::uint32_t Installed(INativePlugin* plugin, std::vector<std::string> ids) {
    // Empty identifiers come from apps the catalogue cannot name, and they are dropped before the
    // bridge is asked. With no bridge or no identifiers left the answer is 0, the same as "not
    // installed".
    std::erase(ids, std::string());
    if (!plugin || ids.empty()) return 0;
    return plugin->CountInstalledApps(ids);
}

// The controller says "quit" as it ends the app.
void Quit() {
    if (auto& nav = EntryPointBase::NavigationController) nav->QuitApplication();
}
} // namespace

PromotionsHelper::PromotionsHelper(std::shared_ptr<INativePlugin> plugin) : _plugin(std::move(plugin)) {
    if (!_plugin) _plugin = NativePluginFactory().GetNativePlugin();
}

PromotionsHelper::~PromotionsHelper() = default;

void PromotionsHelper::PreparePromotion(NavigationControl& page) {
    EntryPointBase* app = EntryPointBase::Current.Get();
    const std::shared_ptr<OptionsProviderBase>& options = EntryPointBase::Options;
    if (!app) return;
    INativePlugin* plugin = _plugin.get();
    const std::shared_ptr<AppCatalogue> catalogue = AppCatalogue::FromRegistry();
    const std::string corvillo = catalogue ? catalogue->GetFullVersionId("corvillo") : std::string();

    // The stored count is the number of earlier shows: 0, 1 and 2 pass, 3 stops the banner for
    // good. A missing bridge or catalogue does not stop it, since Installed then gives 0.
    if (Installed(plugin, {corvillo}) == 0 && app->ShowCorvilloPromo && EntryPointBase::CorvilloBannerHelper &&
        options && options->GetNeedToShowCorvilloPromo() && options->GetCorvilloPromoShowsCount() < 3) {
        // Counted before the banner is asked for, so the count does not depend on which button is
        // pressed.
        options->SetCorvilloPromoShowsCount(options->GetCorvilloPromoShowsCount() + 1);
        EntryPointBase::CorvilloBannerHelper->ShowCorvilloBanner(&PopUpButtons::GoBack, true);
        return;
    }
    if (app->ShowPromotion && catalogue && options) {
        if (const auto relation = catalogue->GetBuildsRelation(app->BuildName)) {
            for (const std::string& promo : app->Promos) {
                const std::string free = catalogue->GetFreeVersionId(promo);
                const std::string full = catalogue->GetFullVersionId(promo);
                // Either edition on the device, or an earlier final answer, rules the app out. The
                // first one left is the only one tried on this exit, so the order of Promos is the
                // order of the offers.
                if (Installed(plugin, {free, full}) != 0 || options->IsPromoShown(promo)) continue;
                // The key press does nothing more when the offer has no picture.
                ShowPromotion(page, promo, relation->Full, relation->Free);
                return;
            }
        }
    }
    // Nothing to offer: the app ends as the back key would end it.
    PopUpButtons::GoBack();
}

bool PromotionsHelper::ShowPromotion(NavigationControl& page, const std::string& promo,
                                     const std::string& fullBuildName, const std::string& liteBuildName) {
    engine::Log& log = page.GetScene().GetLog();
    const std::shared_ptr<AppCatalogue> catalogue = AppCatalogue::FromRegistry();
    if (!catalogue) return false;
    // The data for the lite build is preferred, and the full build's is used only when there is
    // none.
    std::optional<AppBuildData> data = catalogue->GetAppBuildData(promo, liteBuildName);
    if (!data) data = catalogue->GetAppBuildData(promo, fullBuildName);
    if (!data) {
        log.Warning("promotion " + promo + ": the catalogue has no data for it; nothing is shown");
        return false;
    }
    // A redirect identifier, when the catalogue gives one, replaces the app's own as the store
    // page to open.
    const std::string id = data->RedirectId.empty() ? data->Id : data->RedirectId;
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get();
    std::shared_ptr<engine::Texture> picture =
        loader ? loader->Load<engine::Texture>(std::string(PromosImagesPath) + promo) : nullptr;
    if (!picture) {
        log.Warning("promotion " + promo + ": there is no picture " + PromosImagesPath + promo + "; nothing is shown");
        return false;
    }
    ImagePopUpBase* popup = page.CreateImagePopUp();
    if (!popup) return false;
    popup->MarginPercent = 5;
    popup->Init(std::move(picture), 3);

    // The handler takes copies of the promotion, the identifier and the bridge, so it does not
    // need this helper to be alive.
    PopUpButtons::Locked(popup->YesButton.Get(), [promo, id, plugin = _plugin] {
        if (const auto& options = EntryPointBase::Options) options->MarkPromoAsShown(promo);
        if (plugin) plugin->ShowOtherApp(id);
        // Quit is stored for the return from the store, so the tap on Yes does not end the app
        // itself.
        if (EntryPointBase* app = EntryPointBase::Current.Get()) app->ReturnFromStoreAction = &Quit;
    });
    // Later leaves the offer pending for the next exit; Cancel ends it.
    PopUpButtons::Simple(popup->LaterButton.Get(), &Quit);
    PopUpButtons::Simple(popup->CancelButton.Get(), [promo] {
        if (const auto& options = EntryPointBase::Options) options->MarkPromoAsShown(promo);
        Quit();
    });
    return true;
}

} // namespace orvanta
