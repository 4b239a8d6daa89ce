#pragma once

#include <memory>

namespace engine {
class Atlas;
class Prefab;
} // namespace engine

namespace game {

// The game's popup templates, built by code: a grey veil that also takes the touches behind
// the popup, a rounded dialog card stretched to the popup's share of the screen, button
// plates and a close cross.
class PopUpTemplates {
public:
    // popups: the dialog card and the veil; gallery: the button plates; buttons: the cross.
    static std::shared_ptr<engine::Prefab> Text(std::shared_ptr<engine::Atlas> popups,
                                                std::shared_ptr<engine::Atlas> gallery,
                                                std::shared_ptr<engine::Atlas> buttons);
    // The text popup's dialog with a message and a text field in place of the title.
    static std::shared_ptr<engine::Prefab> Input(std::shared_ptr<engine::Atlas> popups,
                                                 std::shared_ptr<engine::Atlas> gallery,
                                                 std::shared_ptr<engine::Atlas> buttons);
    // A picture (set by the caller) with plates along its bottom and a close cross.
    static std::shared_ptr<engine::Prefab> Image(std::shared_ptr<engine::Atlas> popups,
                                                 std::shared_ptr<engine::Atlas> gallery,
                                                 std::shared_ptr<engine::Atlas> buttons);
    // The companion app's banner: its card (from promotion) with Yes, behind the child lock,
    // and Cancel; it stands above every other panel.
    static std::shared_ptr<engine::Prefab> Corvillo(std::shared_ptr<engine::Atlas> promotion,
                                                    std::shared_ptr<engine::Atlas> buttons);
};

} // namespace game
