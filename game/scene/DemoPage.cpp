#include "game/scene/DemoPage.h"

#include "engine/ui/UIButton.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"

namespace game {

void DemoPage::Start() {
    PageBase::Start();
    if (!Button) return;
    _clicked = Button->Clicked.Subscribe([this] {
        auto& nav = orvanta::EntryPointBase::NavigationController;
        if (!nav) return;
        if (orvanta::NavigationControl* next = Next.Get())
            nav->NavitageTo(*next);
        else
            nav->GoBack();
    });
}

} // namespace game
