#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIElement.h"

namespace engine {

class UIWidget;

// Sizes the widget on its object relative to the screen or to a container widget, every
// frame in the layout phase.
class UIStretch : public UIElement {
public:
    enum class Style { None, Horizontal, Vertical, Both };

    Style GetStyle() const { return _style; }
    void SetStyle(Style style) { _style = style; }
    Vector2 GetRelativeSize() const { return _relativeSize; }
    void SetRelativeSize(Vector2 size) { _relativeSize = size; }
    // Added to the relative size, in the widget's local units.
    Vector2 GetPixelOffset() const { return _pixelOffset; }
    void SetPixelOffset(Vector2 offset) { _pixelOffset = offset; }
    // Null means the screen.
    void SetContainer(UIWidget* container) { _container = container; }
    UIWidget* GetContainer() const { return _container.Get(); }

protected:
    Role GetRole() const override { return Role::Layout; }
    void ApplyLayout() override;

private:
    Style _style = Style::Both;
    Vector2 _relativeSize{1, 1};
    Vector2 _pixelOffset{};
    Ref<UIWidget> _container;
    bool _reportedNoWidget = false;
};

} // namespace engine
