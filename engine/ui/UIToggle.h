#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIWidget;

// A check box or, with a group number other than 0, a radio button: turning one toggle of a
// group on turns the others of that group off, and clicking the one that is on keeps it on.
// The active widget is shown (alpha 1) while the value is on and hidden (alpha 0) otherwise.
class UIToggle : public Component, public UIEventHandler {
public:
    bool GetValue() const { return _value; }
    void SetValue(bool value);
    int GetGroup() const { return _group; }
    void SetGroup(int group) { _group = group; }
    void SetActiveWidget(UIWidget* widget);
    UIWidget* GetActiveWidget() const { return _active.Get(); }

    // Raised with the new value whenever it changes.
    Event<bool> Changed;

    void OnClick() override;

private:
    void Show() const;

    bool _value = false;
    int _group = 0;
    Ref<UIWidget> _active;
};

} // namespace engine
