/*
 * Forwards press and drag events to a scroll view that is looked up again for each event; when
 * there is none, the event is dropped.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIScrollView* UIDragScrollView::GetScrollView() const {
    if (UIScrollView* v = _view.Get()) return v;
    return GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool isDown) {
    if (UIScrollView* v = GetScrollView()) v->Press(isDown);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* v = GetScrollView()) v->Drag(delta);
}

} // namespace engine
