/*
 * Colours a target widget by pointer state and passes clicks on to Clicked.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIWidget* UIButton::Target() const {
    if (UIWidget* w = _target.Get()) return w;
    return GetComponent<UIWidget>();
}

void UIButton::Tint(Color c) const {
    if (UIWidget* w = Target()) {
        // The widget's current alpha is kept, so a fade set elsewhere survives a tint.
        c.a = w->GetAlpha();
        w->SetColor(c);
    }
}

void UIButton::Start() {
    if (UIWidget* w = Target()) _normal = w->GetColor();
    // Before this, _normal lacks the widget's colour, so no handler tints.
    _started = true;
}

void UIButton::OnDisable() {
    if (_started) Tint(_normal);
}

void UIButton::OnPress(bool isDown) {
    if (_started) Tint(isDown ? _pressed : _normal);
}

void UIButton::OnClick() {
    Clicked.Invoke();
}

void UIButton::OnHover(bool isOver) {
    if (_started) Tint(isOver ? _hover : _normal);
}

void UIButton::OnDragOut() {
    if (_started) Tint(_normal);
}

} // namespace engine
