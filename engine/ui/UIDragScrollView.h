#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIScrollView;

// Put on a collider inside a scroll view (a button in a list, say) so dragging it scrolls.
class UIDragScrollView : public Component, public UIEventHandler {
public:
    // Null finds the nearest scroll view above.
    void SetScrollView(UIScrollView* view) { _view = view; }
    UIScrollView* GetScrollView() const;

    void OnPress(bool isDown) override;
    void OnDrag(Vector2 delta) override;

private:
    Ref<UIScrollView> _view;
};

} // namespace engine
