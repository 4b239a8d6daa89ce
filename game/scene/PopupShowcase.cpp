#include "game/scene/PopupShowcase.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimpleBase.h"
#include "game/levels-map/HatsPopup.h"
#include "game/levels-map/RewardPopup.h"
#include "game/options/OptionsProvider.h"

namespace game {

namespace {
constexpr double OpenAfterSeconds = 1.2; // the start page has appeared
constexpr double InitAfterSeconds = 0.2; // as the map does
} // namespace

PopupShowcase::PopupShowcase() = default;
PopupShowcase::~PopupShowcase() = default;

bool PopupShowcase::Show(const std::string& name) {
    const bool reward = name == "reward" || (name.size() == 8 && name.starts_with("reward-") &&
                                             name[7] >= '1' && name[7] <= '5');
    if (name != "hats-box" && name != "hats" && !reward) {
        GetScene().GetLog().Error("popup showcase: no popup \"" + name +
                                      "\" (hats-box, hats, reward, reward-1 .. reward-5)",
                                  GetName());
        return false;
    }
    StartRoutine(Open(name));
    return true;
}

engine::Routine PopupShowcase::Open(std::string name) {
    co_await engine::WaitSeconds(OpenAfterSeconds);
    auto& navigation = orvanta::EntryPointBase::NavigationController;
    orvanta::NavigationControl* page = navigation ? navigation->ActivePage() : nullptr;
    if (!page) {
        GetScene().GetLog().Error("popup showcase: no page to open the popup on", GetName());
        co_return;
    }
    const bool hats = !name.starts_with("reward");
    orvanta::SimpleImagePopUpBase* created =
        page->CreateSimpleImagePopUp(hats ? HatsTemplate.get() : RewardTemplate.get());
    if (!created) co_return;
    engine::Ref<orvanta::SimpleImagePopUpBase> popup(*created);
    if (popup->CancelButton)
        popup->CancelButton->Click.Add([](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
            if (auto& nav = orvanta::EntryPointBase::NavigationController) nav->GoBack();
        });
    if (!hats) {
        if (auto* reward = dynamic_cast<RewardPopup*>(popup.Get())) {
            const int gift = name == "reward" ? 3 : name[7] - '0';
            reward->SetPlimoView(gift);
            reward->SetLevelBadge(name == "reward" ? 2 : gift);
        }
        co_return;
    }
    _store = std::make_unique<engine::MemoryKeyValueStore>();
    _options = std::make_shared<OptionsProvider>(*_store, GetScene().GetLog(), GetScene().GetClock());
    if (name == "hats-box") {
        // The third hat has been earned (4 levels) and waits; the fourth needs 5.
        _options->SetCurrentPlimoHat(2);
        _options->SetNewHatStep(3);
        _options->SetNeedToNextHat(4);
        _options->SetPlimoHatProgress(4);
        _options->SetOpenNewHat(true);
    } else {
        _options->SetCurrentPlimoHat(4);
        _options->SetNewHatStep(4);
        _options->SetNeedToNextHat(5);
        _options->SetPlimoHatProgress(2);
    }
    co_await engine::WaitSeconds(InitAfterSeconds);
    if (auto* hatsPopup = dynamic_cast<HatsPopup*>(popup.Get())) hatsPopup->Init(_options, [] {});
}

} // namespace game
