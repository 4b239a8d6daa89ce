#include "game/scene/DemoPage.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimpleBase.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

namespace game {

void DemoPage::OnNavigatedTo(const std::any& arg) {
    PageBase::OnNavigatedTo(arg);
    if (Application* app = Application::Get(); app && app->AppMediaPlayer)
        app->AppMediaPlayer->PlayBackgroundMusic(MediaPlayer::BackroundMusicName);
}

void DemoPage::Start() {
    PageBase::Start();
    for (const auto& ref : LockedButtons)
        if (orvanta::UIButtonSimpleBase* b = ref.Get())
            _unlocked.push_back(b->Click.Subscribe(
                [this](orvanta::UIButtonSimpleBase* sender, const engine::EventArgs&) {
                    GetScene().GetLog().Info("unlocked: " + sender->GetSceneObject().GetName(),
                                             GetName());
                }));
    if (!Button) return;
    _clicked = Button->Clicked.Subscribe([this] {
        if (Application* app = Application::Get(); app && app->AppMediaPlayer)
            app->AppMediaPlayer->PlaySound(ClickSound, false, false);
        auto& nav = orvanta::EntryPointBase::NavigationController;
        if (!nav) return;
        if (orvanta::NavigationControl* next = Next.Get())
            nav->NavitageTo(*next);
        else
            nav->GoBack();
    });
}

} // namespace game
