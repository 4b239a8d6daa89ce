#pragma once

#include "engine/ui/UIElement.h"

namespace engine {

// A fixed render queue (and sorting order) for the other renderers on its object, such as a
// sprite renderer or a skeleton, so they draw among the toolkit's draw calls at that queue.
class UIRenderQueue : public UIElement {
public:
    int GetRenderQueue() const { return _queue; }
    void SetRenderQueue(int queue) { _queue = queue; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    Role GetRole() const override { return Role::Order; }
    void ApplyOrder() override;
    void LateUpdate() override { ApplyOrder(); }

private:
    int _queue = 3000;
    int _sortingOrder = 0;
};

} // namespace engine
