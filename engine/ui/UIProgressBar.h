#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;
class UIWidget;

// A bar filled from the left to value (0..1): the foreground widget's width is the
// background's width times the value; an optional thumb sits at the end of the fill.
class UIProgressBar : public Component {
public:
    float GetValue() const { return _value; }
    // Clamped to 0..1.
    void SetValue(float value);
    void SetForeground(UIWidget* widget) { _foreground = widget; }
    void SetBackground(UIWidget* widget) { _background = widget; }
    void SetThumb(Transform* thumb) { _thumb = thumb; }
    UIWidget* GetForeground() const { return _foreground.Get(); }
    UIWidget* GetBackground() const;

    Event<float> Changed;

    // Sizes the foreground and places the thumb for the current value.
    void UpdateVisuals();

protected:
    void LateUpdate() override { UpdateVisuals(); }

private:
    float _value = 1;
    Ref<UIWidget> _foreground;
    Ref<UIWidget> _background;
    Ref<Transform> _thumb;
};

} // namespace engine
