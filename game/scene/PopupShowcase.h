#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {
class MemoryKeyValueStore;
class Prefab;
} // namespace engine

namespace game {

class OptionsProvider;

// Opens one of the map's popups over the shown page on request, for looking at it
// (screenshots, art review) before the pages that open them exist:
//  "hats-box"  the hats popup as a hat waits: the box, then the reveal and the bar,
//  "hats"      the hats popup between hats (Plimo in hat 4, "2 / 5"),
//  "reward"    the reward popup with gift 3 and medal 2; "reward-N" with gift and medal N.
// The hats it shows live in a store of its own, so looking never changes the player's hats.
class PopupShowcase final : public engine::Component {
public:
    std::shared_ptr<const engine::Prefab> HatsTemplate;
    std::shared_ptr<const engine::Prefab> RewardTemplate;
    std::string Request; // shown at start; empty: nothing

    PopupShowcase();
    ~PopupShowcase() override;

    // False (with a log line) for an unknown name.
    bool Show(const std::string& name);

protected:
    void Start() override {
        if (!Request.empty()) Show(Request);
    }

private:
    engine::Routine Open(std::string name);

    std::unique_ptr<engine::MemoryKeyValueStore> _store;
    std::shared_ptr<OptionsProvider> _options;
};

} // namespace game
