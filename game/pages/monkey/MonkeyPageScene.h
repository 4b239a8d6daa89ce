#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
struct SceneArt;
} // namespace game

namespace game::monkey {

class MonkeyPage;

// The monkey page: a clearing with four monkeys at work (each with the box of its things at
// its feet), the places where objects wait and the object templates, laid out from
// Layouts/monkey.json; drawn from the Art/Monkey atlas and the monkey skeleton.
class MonkeyPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Monkey";
    static constexpr const char* Background = "Backgrounds/monkey_clearing.svg";
    static constexpr const char* Skeleton = "monkey_busy";
    static constexpr const char* StationSpritePrefix = "monkey_station_";
    static constexpr const char* SwayClip = "Clips/Monkey/monkey_object_sway.json";
    // The skeleton is drawn this much larger than the rig, standing on its feet this far below
    // the monkey's point (the middle of its body, where the hand hint takes the objects).
    static constexpr float MonkeyScale = 1.4f;
    static constexpr float FeetBelow = 168;
    // The grass in front of the waiting objects, above the lowest edge any screen shape shows
    // (-576); nothing waits there any more when the rides run.
    static constexpr float RideGroundY = -540;

    static MonkeyPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game::monkey
