#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIElement.h"

#include <vector>

namespace engine {

class Drawable;
class UIWidget;

// Keeps the other renderers on its object drawn just above (or just below) a widget: their
// queue follows the widget's draw call after every layout, and their sorting order its panel.
class UIRendererSort : public UIElement {
public:
    void SetWidget(UIWidget* widget) { _widget = widget; }
    UIWidget* GetWidget() const { return _widget.Get(); }
    bool IsAbove() const { return _above; }
    void SetAbove(bool above) { _above = above; }

protected:
    Role GetRole() const override { return Role::Order; }
    void ApplyOrder() override;
    void LateUpdate() override { ApplyOrder(); }

private:
    Ref<UIWidget> _widget;
    bool _above = true;
    std::vector<Drawable*> _drawables;
};

} // namespace engine
