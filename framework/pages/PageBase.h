#pragma once

#include "engine/core/Event.h"
#include "framework/pages/IPageBaseLink.h"
#include "framework/pages/NavigationControl.h"

namespace orvanta {

// A full-screen page of the toolkit flavour: its panel clips to the screen, and completing
// its appearance redraws its widgets.
class PageBase : public NavigationControl, public IPageBaseLink {
public:
    IPageBaseLink& GetLink() { return *this; }
    void OnNavigatedToCompleted() override;

protected:
    void Awake() override;
    void GoBackByEscape() override;

private:
    void ClipToScreen();
    engine::Subscription _screenResized; // the window may be resized at any time
};

} // namespace orvanta
