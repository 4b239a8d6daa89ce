/*
 * Decides whether a dropped hippo belongs in a sandbox and seats it there. The page calls Check,
 * asks FreePlace for a seat and passes it to SnapHippo, which books it at once and leaves order
 * and size to the landing callback. Check reads the items' frame but seats are sandbox-local, so
 * the hippo is reparented in between.
 */
#include "game/pages/sandpit/Sandbox.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "game/pages/sandpit/Hippo.h"

#include <algorithm>

namespace game {

using engine::Vector2;

namespace {
// Places closer than this are one place.
bool Same(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}
} // namespace

void Sandbox::Init(SandpitPage::ShapeType shape, Vector2 position) {
    Shape = shape;
    if (View) View->SetSpriteName(SpritePrefix + std::to_string(static_cast<int>(shape)));
    Position = position;
    GetTransform().SetLocalPosition({position.x, position.y, 0});
    _depthCounter = 0;
    _takenPlaces.clear();
}

bool Sandbox::Contains(Vector2 point) const {
    // The borders themselves are outside: a sandbox at x = 440 takes points with x strictly
    // between 190 and 690.
    return Position.x - ZoneHalfSize < point.x && point.x < Position.x + ZoneHalfSize &&
           Position.y - ZoneHalfSize < point.y && point.y < Position.y + ZoneHalfSize;
}

bool Sandbox::Check(const Hippo& hippo) const {
    const engine::Vector3 p = hippo.GetTransform().GetLocalPosition();
    return Contains({p.x, p.y}) && hippo.Shape == Shape;
}

std::optional<Vector2> Sandbox::FreePlace(const std::vector<Vector2>& places) const {
    for (const Vector2& place : places)
        if (std::none_of(_takenPlaces.begin(), _takenPlaces.end(), [place](Vector2 t) { return Same(t, place); }))
            return place;
    return std::nullopt;
}

void Sandbox::SnapHippo(Vector2 position, Hippo& hippo) {
    ++_depthCounter;
    _takenPlaces.push_back(position);
    // The counter already includes this hippo, so numbers 1 and 2 sit in front with order 6, and
    // number 3 goes behind with order 4 and shrinks to 0.95.
    const bool backRow = _depthCounter > FrontSeats;
    const int order = backRow ? BackOrder : FrontOrder;
    engine::Ref<Hippo> ref(hippo);
    hippo.SnapOnTargetPosition(position, SnapSeconds, true, true, [ref, order, backRow] {
        Hippo* landed = ref.Get();
        if (!landed) return;
        if (landed->Skeleton) landed->Skeleton->SetSortingOrder(order);
        if (backRow)
            landed->Zoom(landed->GetTransform().GetLocalScale(), {BackRowScale, BackRowScale, 0}, ShrinkSeconds,
                         nullptr);
        // Runs after the new order is set, so the sign moves to order 7 or 5 and a picked mood
        // gives way to the landing one.
        if (landed->OnDepthChange) landed->OnDepthChange();
    });
}

} // namespace game
