#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MemoryKeyValueStore;
class Prefab;
class SceneObject;
class TextureCache;
} // namespace engine

namespace orvanta {
class NotificationBase;
}

namespace game {

class OptionsProvider;

// Opens one of the map's popups over the shown page on request, for looking at it
// (screenshots, art review) before the pages that open them exist:
//  "hats-box"  the hats popup as a hat waits: the box, then the reveal and the bar,
//  "hats"      the hats popup between hats (Plimo in hat 4, "2 / 5"),
//  "reward"    the reward popup with gift 3 and medal 2; "reward-N" with gift and medal N,
//  "text"      the application's text popup (a title, a message, OK and Cancel, the cross),
//  "image"     its image popup (ImagePicture, one button and the close cross),
//  "input"     its input popup (a title, an empty field with its placeholder, OK and Cancel),
//  "news-text" / "news-image"  a news message as the feed shows it (the picture: NewsPicture),
//  "rate"      the rate-us card, "corvillo" the companion app's banner,
//  "promotion" the back key's offer of another app ("tobbar").
// Every button of text, image, input and rate closes them, as back does; the news, banner and
// promotion buttons do what they do in the game.
// The hats it shows live in a store of its own, so looking never changes the player's hats.
class PopupShowcase final : public engine::Component {
public:
    std::shared_ptr<const engine::Prefab> HatsTemplate;
    std::shared_ptr<const engine::Prefab> RewardTemplate;
    std::string Request; // shown at start; empty: nothing
    // The image popup's picture (an SVG path) and the cache it is loaded through.
    std::shared_ptr<engine::TextureCache> Textures;
    std::string ImagePicture;
    std::string NewsPicture;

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
    // The application's own popups: false when the page could not make one.
    bool OpenApplicationPopup(const std::string& name);
    static bool IsApplicationPopup(const std::string& name);
    void CloseOnClick(engine::SceneObject* button);

    std::unique_ptr<engine::MemoryKeyValueStore> _store;
    std::shared_ptr<OptionsProvider> _options;
    std::vector<engine::Subscription> _closers;
    std::unique_ptr<orvanta::NotificationBase> _news;
};

} // namespace game
