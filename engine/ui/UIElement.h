#pragma once

#include "engine/core/Component.h"

namespace engine {

class UIRoot;

// Base of the toolkit's components, so the root's layout pass can sort them with one cast.
class UIElement : public Component {
protected:
    friend class UIRoot;
    enum class Role { Widget, Panel, Layout, Order, Other };
    virtual Role GetRole() const { return Role::Other; }
    // Layout role (stretch, anchor): runs before the widgets are built.
    virtual void ApplyLayout() {}
    // Order role (render queues for other renderers): runs after the draw calls are numbered.
    virtual void ApplyOrder() {}
};

} // namespace engine
