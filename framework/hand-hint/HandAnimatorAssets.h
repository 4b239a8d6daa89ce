#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimatorController;
class Log;
} // namespace engine

namespace orvanta {

// The hands' animator controllers and their clips, shipped as text under Clips/Hand:
// "drag_hand", "tap_hand" and "swipe_hand". The drag and tap clips key the hand picture on
// the hint's own object; the swipe clip moves a child named "Picture", so that the hint's
// mirror or turn of its own object also turns the swipe's path.
class HandAnimatorAssets {
public:
    static constexpr const char* Folder = "Clips/Hand";
    static constexpr const char* HandPicture = "Art/Hand/hand_pointer.svg";

    // Null, with a log line, when the controller file cannot be read; a missing clip is a
    // log line and an empty clip.
    static std::shared_ptr<const engine::AnimatorController>
    Load(const std::string& resources, std::string_view controllerName, engine::Log& log);
    // The same for a controller and its clips in another folder of the resources.
    static std::shared_ptr<const engine::AnimatorController>
    LoadFrom(const std::string& resources, std::string_view folder, std::string_view controllerName,
             engine::Log& log);
};

} // namespace orvanta
