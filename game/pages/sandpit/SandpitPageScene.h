#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class SandpitPage;
struct SceneArt;

// The sandpit page: a meadow playground with a sandy path for the waiting hippos, the
// sandbox and hippo templates, laid out from Layouts/sandpit.json; drawn from the Art/Sandpit
// atlas and the hippo skeleton.
class SandpitPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Sandpit";
    static constexpr const char* Background = "Backgrounds/sandpit_meadow.svg";
    static constexpr const char* HippoSkeleton = "sandpit_hippo";
    static constexpr const char* SignBone = "sign";
    // Sorting orders: waiting hippos 5 (ItemBase::DefaultDepth), seated ones 4 and 6 with
    // their signs one above; the burst over them all; carried hippos and the hint's copy at
    // 50 and the hand above them (SortingPageScene).
    static constexpr int BurstOrder = 8;
    // The sandy path under the waiting hippos' feet (they stand at -425), far below the
    // sandboxes (their bottoms at -70) and above the progress stars.
    static constexpr float RideGroundY = -440;

    static SandpitPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
