#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UIWidget;

// A clickable widget: tints its target while pressed or hovered and raises Clicked.
class UIButton : public Component, public UIEventHandler {
public:
    // Null tints the widget on the same object.
    void SetTarget(UIWidget* target) { _target = target; }
    Color GetPressedColor() const { return _pressed; }
    void SetPressedColor(Color c) { _pressed = c; }
    Color GetHoverColor() const { return _hover; }
    void SetHoverColor(Color c) { _hover = c; }

    Event<> Clicked;

    void OnPress(bool isDown) override;
    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnDragOut() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    UIWidget* Target() const;
    void Tint(Color c) const;

    Ref<UIWidget> _target;
    Color _normal{};
    Color _pressed{0.8f, 0.8f, 0.8f, 1};
    Color _hover{1, 1, 1, 1};
    bool _started = false;
};

} // namespace engine
