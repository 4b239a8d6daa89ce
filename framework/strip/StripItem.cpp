/*
 * Takes the item's width from its tap collider, or 0 without one.
 */
#include "framework/strip/StripItem.h"

#include "engine/ui/BoxCollider.h"

namespace orvanta {

float StripItem::Width() const {
    const engine::BoxCollider* collider = TapCollider.Get();
    return collider ? collider->GetSize().x : 0;
}

} // namespace orvanta
