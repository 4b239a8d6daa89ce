/*
 * Seats aliens in a ship and later beams them in. Check decides whether an alien may board, Snap
 * gives it a seat, and Move empties the ship for another round. The taken seat positions serve
 * both as the head count and as the record of which seats are free.
 */
#include "game/pages/ufo/SpaceShip.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/pages/ufo/Alien.h"

#include <algorithm>

namespace game {

using engine::Vector2;

Vector2 SpaceShip::GetPosition() const {
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    return {p.x, p.y};
}

// Seats are ship-local, so the alien must become the ship's child before it is snapped to one;
// Init and Snap both board first.
void SpaceShip::Board(Alien& alien) {
    _aliens.emplace_back(alien);
    alien.GetTransform().SetParent(&GetTransform(), true);
}

// The pilot's seat counts as taken, which leaves two of the three seats for passengers.
void SpaceShip::Init(Alien& alien) {
    Board(alien);
    alien.SnapOnTargetPosition(DefaultBoatPosition, 0, SeatDepth, true, nullptr);
    alien.SetShow(true);
    _disablePositions.push_back(DefaultBoatPosition);
    if (alien.AlienIdle) alien.AlienIdle->Play();
    alien.PlayAnimation(Alien::SeatedAnimationName);
}

// The bounds are exclusive. A ship at x = 680 accepts 380 < x < 980 and one at 0 accepts -300 < x
// < 300, so ships 680 apart never compete for a drop.
bool SpaceShip::Check(Vector2 position, int number) const {
    const Vector2 ship = GetPosition();
    return ship.x - ZoneHalfWidth < position.x && position.x < ship.x + ZoneHalfWidth &&
           ship.y - ZoneHalfHeight < position.y && position.y < ship.y + ZoneHalfHeight &&
           _disablePositions.size() < Seats && number == Number;
}

void SpaceShip::Snap(Alien& alien) {
    if (alien.AlienIdle) alien.AlienIdle->Play();
    alien.PlayAnimation(Alien::SeatedAnimationName);
    Board(alien);
    // Seats are matched by position, so the pilot's position must also be in TargetPositions to
    // block that seat. With seats (0,150), (250,150), (-250,150) and the pilot in the last,
    // passengers get the first two in order.
    const auto free = std::find_if(TargetPositions.begin(), TargetPositions.end(), [this](Vector2 p) {
        return std::find(_disablePositions.begin(), _disablePositions.end(), p) ==
               _disablePositions.end();
    });
    Vector2 seat{};
    if (free != TargetPositions.end()) {
        seat = *free;
    } else {
        // A full ship never passes Check; should a layout leave too few seats, the alien
        // shares the last one rather than staying outside.
        GetScene().GetLog().Error("Space ship has no free seat left; the alien shares the last one",
                                  GetName());
        if (!TargetPositions.empty()) seat = TargetPositions.back();
    }
    alien.SnapOnTargetPosition(seat, SeatSeconds, SeatDepth, true, nullptr);
    _disablePositions.push_back(seat);
    if (_disablePositions.size() >= Seats) IsFull = true;
}

void SpaceShip::Cheer() {
    for (const engine::Ref<Alien>& alien : _aliens)
        if (alien) alien->PlayAnimation(Alien::CheerAnimationName);
}

engine::Routine SpaceShip::Move() {
    co_await engine::NextFrame();
    if (Beam) Beam->SetActive(true);
    // Iterates over a copy, since OnDisable may clear _aliens while this routine waits between
    // aliens.
    const std::vector<engine::Ref<Alien>> aboard = _aliens;
    for (const engine::Ref<Alien>& ref : aboard) {
        Alien* alien = ref.Get();
        if (!alien) continue;
        const engine::Vector3 p = alien->GetTransform().GetLocalPosition();
        alien->Move(Vector2{p.x, p.y}, BeamPoint, BeamMoveSeconds, nullptr);
        alien->Zoom(engine::Vector3{1, 1, 0}, engine::Vector3{0, 0, 0}, BeamShrinkSeconds, nullptr);
        co_await engine::WaitSeconds(BeamInterval);
    }
    // Forgets the pilot too, so all three seats are open to the next wave.
    _aliens.clear();
    _disablePositions.clear();
    IsFull = false;
    // The glow stays until the last alien has shrunk away.
    co_await engine::WaitSeconds(BeamShrinkSeconds);
    if (Beam) Beam->SetActive(false);
}

void SpaceShip::OnDisable() {
    _disablePositions.clear();
    _aliens.clear();
    IsFull = false;
    if (Beam) Beam->SetActive(false);
}

} // namespace game
