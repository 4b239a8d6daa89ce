/*
 * Holds the part of page navigation that does not depend on how a change looks: stack queries,
 * quitting and logging. The shorter navigation calls fill in empty arguments and the default load
 * type, then end in the pure virtual overloads a derived controller implements. The stack and its
 * index are static, so they must change together.
 */
#include "framework/pages/NavigationControllerBase.h"

#include "engine/core/Scene.h"
#include "framework/pages/NavigationControl.h"

namespace orvanta {

void NavigationControllerBase::ResetStack() {
    Pages.clear();
    CurrentPageIndex = 0;
}

EntryPointBase::LoadPage NavigationControllerBase::DefaultLoadType() {
    if (EntryPointBase* app = EntryPointBase::Current.Get()) return app->LoadTypeBase;
    return LoadPage::Scrolling;
}

NavigationControl* NavigationControllerBase::ActivePage() const {
    // An empty stack fails here too, since index 0 is not below size 0; callers must handle null.
    if (CurrentPageIndex < 0 || CurrentPageIndex >= static_cast<int>(Pages.size())) return nullptr;
    return Pages[static_cast<std::size_t>(CurrentPageIndex)].Get();
}

bool NavigationControllerBase::CanGoBack() const {
    // On the start page only its popup list decides; a false result makes
    // NavigationController::GoBack quit the application.
    if (CurrentPageIndex > 0) return true;
    const NavigationControl* page = ActivePage();
    return page && !page->PopUps.empty();
}

void NavigationControllerBase::NavigateTo(NavigationControl& nextPage) { NavigateTo(nextPage, std::any{}, DefaultLoadType()); }

void NavigationControllerBase::NavigateTo(NavigationControl& nextPage, const std::any& newPageArgs) {
    NavigateTo(nextPage, newPageArgs, DefaultLoadType());
}

void NavigationControllerBase::GoBack() { GoBack(std::any{}); }

void NavigationControllerBase::GoBack(const std::any& prevPageArgs) { GoBack(prevPageArgs, DefaultLoadType()); }

void NavigationControllerBase::GoToStartPage() { GoToStartPage(DefaultLoadType()); }

void NavigationControllerBase::QuitApplication() {
    NavigationControl* page = _startPageLink.Get();
    if (!page) page = ActivePage();
    if (!page) return;
    page->GetScene().GetLog().Info("quit");
    page->GetScene().GetApplication().Quit();
}

void NavigationControllerBase::RunStartPage() {
    if (NavigationControl* page = ActivePage()) {
        page->OnNavigatedToCompleted();
        LogShown(*page);
    }
}

void NavigationControllerBase::LogShown(NavigationControl& page) {
    // Repeats of the same page in a row are logged once; showing another page in between lets it
    // be logged again.
    if (_lastShown.Get() == &page) return;
    _lastShown = &page;
    page.GetScene().GetLog().Info("page shown: " + page.GetName());
}

void NavigationControllerBase::InitStartPage(NavigationControl& startPage) { startPage.OnNavigatedTo(std::any{}); }

} // namespace orvanta
