#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIElement.h"

namespace engine {

class UIWidget;

// Keeps its object at a side of the screen or of a container widget, every frame in the
// layout phase: the side's point, plus the relative offset times the container's size, plus
// a pixel offset (screen pixels).
class UIAnchor : public UIElement {
public:
    enum class Side {
        BottomLeft,
        Left,
        TopLeft,
        Top,
        TopRight,
        Right,
        BottomRight,
        Bottom,
        Center
    };

    Side GetSide() const { return _side; }
    void SetSide(Side side) { _side = side; }
    Vector2 GetRelativeOffset() const { return _relativeOffset; }
    void SetRelativeOffset(Vector2 offset) { _relativeOffset = offset; }
    Vector2 GetPixelOffset() const { return _pixelOffset; }
    void SetPixelOffset(Vector2 offset) { _pixelOffset = offset; }
    // Null means the screen.
    void SetContainer(UIWidget* container) { _container = container; }
    UIWidget* GetContainer() const { return _container.Get(); }

protected:
    Role GetRole() const override { return Role::Layout; }
    void ApplyLayout() override;

private:
    Side _side = Side::Center;
    Vector2 _relativeOffset{};
    Vector2 _pixelOffset{};
    Ref<UIWidget> _container;
};

} // namespace engine
