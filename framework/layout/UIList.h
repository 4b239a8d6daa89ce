#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace orvanta {

// Stacks its children edge to edge by their box colliders: vertically the first child's centre
// sits at y = 0 and each next one directly below; each child's x is half its own width.
class UIList : public engine::Component {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    Arrangement arrangement = Arrangement::Vertical;
    bool animateSmoothly = false; // kept off during the first arrangement
    bool sorted = false;          // order the children by name
    bool hideInactive = true;     // leave inactive children out
    bool Reposition = false;      // arrange at the next frame
    bool RunOnlyOnce = true;      // arrange only on request

    void OnReposition();
    static bool SortByName(const engine::Transform& a, const engine::Transform& b);

protected:
    void Start() override;
    void Update() override;

private:
    bool mStarted = false;
};

} // namespace orvanta
