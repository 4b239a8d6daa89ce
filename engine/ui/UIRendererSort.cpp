#include "engine/ui/UIRendererSort.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <vector>

namespace engine {

void UIRendererSort::ApplyOrder() {
    UIWidget* widget = _widget.Get();
    if (!widget || widget->GetRenderQueue() == 0) return;
    // Toolkit draw calls come before renderers at the same queue, so the widget's own queue is
    // just above it and the queue before is just below it.
    const int queue = _above ? widget->GetRenderQueue() : widget->GetRenderQueue() - 1;
    const UIPanel* panel = widget->GetPanel();
    _drawables.clear(); // kept between frames: this runs every frame
    GetSceneObject().GetComponents<Drawable>(_drawables);
    for (Drawable* d : _drawables) {
        d->SetRenderQueue(queue);
        d->SetSortingOrder(panel ? panel->GetSortingOrder() : 0);
    }
}

} // namespace engine
