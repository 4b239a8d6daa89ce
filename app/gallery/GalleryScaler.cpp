/*
 * Takes a uniform scale from the screen size on waking and again in each LateUpdate.
 */
#include "app/gallery/GalleryScaler.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace app::gallery {

void GalleryScaler::Apply() {
    const engine::Screen& screen = GetScene().GetScreen();
    // The smaller ratio wins: 1024 x 1152 gives min(0.5, 1) = 0.5.
    const float s = std::min(static_cast<float>(screen.Width()) / PlayWidth,
                             static_cast<float>(screen.Height()) / PlayHeight);
    GetTransform().SetLocalScale({s, s, 1});
}

} // namespace app::gallery
