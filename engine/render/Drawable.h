#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawKey.h"

namespace engine {

class DrawList;

// A component that adds geometry to the frame's draw list. The Renderer calls Draw on every
// active, enabled one in the draw phase. Sorting order and render queue place it among the
// toolkit's draw calls (see DrawKey); sort helpers set them.
class Drawable : public Component {
public:
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int GetRenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    virtual void Draw(DrawList& list) = 0;

protected:
    DrawKey GetDrawKey() const { return {_sortingOrder, _renderQueue, DrawKey::Renderer}; }

private:
    int _sortingOrder = 0;
    int _renderQueue = DrawKey::DefaultRenderQueue;
};

} // namespace engine
