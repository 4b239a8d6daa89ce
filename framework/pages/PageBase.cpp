/*
 * Keeps a page's panel clipped to the screen, marks its widgets changed once the page has fully
 * appeared, and chooses the load type when GoBackByEscape runs. The move itself is left to the
 * application's navigation controller.
 */
#include "framework/pages/PageBase.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonGoBack.h"

#include <any>

namespace orvanta {

void PageBase::Awake() {
    NavigationControl::Awake();
    ClipToScreen();
    _screenResized =
        GetScene().GetScreen().SizeChanged.Subscribe([this](int, int) { ClipToScreen(); });
}

void PageBase::ClipToScreen() {
    if (auto* panel = GetSceneObject().GetComponent<engine::UIPanel>()) {
        engine::Screen& screen = GetScene().GetScreen();
        panel->SetClipping(engine::UIClipping::HardClip);
        // The region is a copy of the current screen size, so it goes stale on a resize; the
        // subscription made in Awake sets it again.
        panel->SetBaseClipRegion(
            {0, 0}, {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())});
    }
}

void PageBase::OnNavigatedToCompleted() {
    NavigationControl::OnNavigatedToCompleted();
    std::vector<engine::UIWidget*> widgets;
    GetSceneObject().GetComponentsInChildren<engine::UIWidget>(widgets);
    for (engine::UIWidget* w : widgets)
        w->MarkAsChanged();
}

void PageBase::GoBackByEscape() {
    auto& nav = EntryPointBase::NavigationController;
    const EntryPointBase* app = EntryPointBase::Current.Get();
    if (!nav) return;
    if (app && app->GoBackLoadType == EntryPointBase::GoBackType::ChildrenButtonBackType) {
        // The page's own back button decides the style, unless it follows the app's default.
        auto* back = GetSceneObject().GetComponentInChildren<UIButtonGoBack>();
        // With no back button, or one that has LoadTypyDefault set, control falls through to
        // GoBack() and the application's default load type.
        if (back && !back->LoadTypyDefault) {
            nav->GoBack(std::any{}, back->LoadTypy);
            return;
        }
    }
    nav->GoBack();
}

} // namespace orvanta
