#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/sandpit/SandpitPage.h"

#include <optional>
#include <vector>

namespace engine {
class UISprite;
} // namespace engine

namespace game {

class Hippo;

// A sandbox of the sandpit page, marked with its shape: it takes the hippos that carry that
// shape, the first two in front and the rest in the back row, a little smaller.
class Sandbox : public engine::Component {
public:
    static constexpr const char* SpritePrefix = "sandpit_sandbox_";
    static constexpr float ZoneHalfSize = 250;
    static constexpr int FrontOrder = 6;
    static constexpr int BackOrder = 4;
    static constexpr int FrontSeats = 2;
    static constexpr float SnapSeconds = 0.3f;
    static constexpr float BackRowScale = 0.95f;
    static constexpr float ShrinkSeconds = 0.3f;

    engine::Ref<engine::UISprite> View;
    SandpitPage::ShapeType Shape = SandpitPage::ShapeType::Circle;
    engine::Vector2 Position{};

    void Init(SandpitPage::ShapeType shape, engine::Vector2 position);
    // Whether the hippo, let go where it is now (the items' frame), belongs in this sandbox.
    bool Check(const Hippo& hippo) const;
    // Whether a point of the items' frame lies over the sandbox.
    bool Contains(engine::Vector2 point) const;
    // The first of `places` (sandbox-local) not taken in this sandbox yet.
    std::optional<engine::Vector2> FreePlace(const std::vector<engine::Vector2>& places) const;
    // Takes the hippo (already under this sandbox) to `position`.
    void SnapHippo(engine::Vector2 position, Hippo& hippo);

    int GetDepthCounter() const { return _depthCounter; }
    const std::vector<engine::Vector2>& GetTakenPlaces() const { return _takenPlaces; }

private:
    int _depthCounter = 0;
    std::vector<engine::Vector2> _takenPlaces;
};

} // namespace game
