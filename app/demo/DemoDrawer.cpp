/*
 * Paints the demo through the SDL renderer whenever the scene's draw phase fires, while the
 * component is enabled. Draw fills the background first, then the boxes, then the pointer markers,
 * so later ones cover earlier ones.
 */
#include "app/demo/DemoDrawer.h"

#include "app/demo/BouncingBox.h"
#include "app/demo/PointerMarkers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Backend.h"

#include <SDL.h>
#include <cmath>

namespace app::demo {

namespace {
constexpr float MarkerSize = 56;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255));
}

void Fill(SDL_Renderer* renderer, engine::Color c, float x, float y, float w, float h) {
    SDL_SetRenderDrawColor(renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(renderer, &rect);
}
} // namespace

// The subscription lives in _drawing; OnDisable releases it to stop the drawing.
void DemoDrawer::OnEnable() {
    _drawing = GetScene().DrawPhase.Subscribe([this] { Draw(); });
}

void DemoDrawer::OnDisable() {
    _drawing.Release();
}

void DemoDrawer::Draw() {
    SDL_Renderer* renderer = _backend.GetRenderer();
    if (!renderer) return;
    engine::Scene& scene = GetScene();
    const float width = static_cast<float>(scene.GetScreen().Width());
    const float height = static_cast<float>(scene.GetScreen().Height());
    Fill(renderer, {0.55f, 0.80f, 0.95f, 1}, 0, 0, width, height);

    // World (origin at the centre, y up) to SDL (origin top-left, y down).
    _boxes.clear();
    scene.FindObjectsOfType(_boxes);
    for (BouncingBox* box : _boxes) {
        const engine::Vector3 p = box->GetTransform().GetPosition();
        // In an 800 by 600 window, a 120 square at (-300, 120) gets its top-left corner at (40,
        // 120): 400 - 300 - 60 and 300 - 120 - 60.
        Fill(renderer, box->color, width / 2 + p.x - box->size.x / 2,
             height / 2 - p.y - box->size.y / 2, box->size.x, box->size.y);
        scene.NotifyDrawn(box->GetSceneObject());
    }

    // Screen (origin lower-left, y up) to SDL.
    if (const auto* markers = GetComponent<PointerMarkers>()) {
        for (const engine::Vector2& p : markers->Points()) {
            // A dark square 4 pixels larger on each side goes down first, so the white one leaves
            // it showing as an outline.
            Fill(renderer, {0.15f, 0.15f, 0.2f, 1}, p.x - MarkerSize / 2 - 4,
                 height - p.y - MarkerSize / 2 - 4, MarkerSize + 8, MarkerSize + 8);
            Fill(renderer, {1, 1, 1, 1}, p.x - MarkerSize / 2, height - p.y - MarkerSize / 2,
                 MarkerSize, MarkerSize);
        }
    }
}

} // namespace app::demo
