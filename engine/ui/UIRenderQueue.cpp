/*
 * Copies the stored queue and sorting order onto the Drawables found on its own object, replacing
 * the values they held.
 */
#include "engine/ui/UIRenderQueue.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Drawable.h"

#include <vector>

namespace engine {

void UIRenderQueue::ApplyOrder() {
    std::vector<Drawable*> drawables;
    GetSceneObject().GetComponents<Drawable>(drawables);
    for (Drawable* d : drawables) {
        d->SetRenderQueue(_queue);
        d->SetSortingOrder(_sortingOrder);
    }
}

} // namespace engine
