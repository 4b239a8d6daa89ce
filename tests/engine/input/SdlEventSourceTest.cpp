/*
 * Checks how SDL events are translated into the engine's own input events. Small builders fill in
 * zeroed SDL_Event values, ConvertAll feeds them in order through one source, and Describe turns
 * the results into text, so a test compares a whole sequence at once. The source remembers things
 * between events, such as the window's pixel ratio, the finger ids in use and whether it is
 * paused. The order inside an event list therefore matters, and each test starts with a fresh
 * source. Tests that expect positions set the window size first, because the conversion to pixels
 * depends on it.
 */
#include "engine/input/SdlEventSource.h"

#include <SDL.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using Type = InputEvent::Type;

// Prints just the fields that carry meaning for the event's type. %g drops trailing zeros, so a
// float 200 reads as "200" in the expected lists.
std::string Describe(const InputEvent& e) {
    char buf[96];
    switch (e.type) {
    case Type::FingerDown:
        std::snprintf(buf, sizeof buf, "finger down %d %g,%g", e.finger, e.position.x,
                      e.position.y);
        break;
    case Type::FingerMove:
        std::snprintf(buf, sizeof buf, "finger move %d %g,%g", e.finger, e.position.x,
                      e.position.y);
        break;
    case Type::FingerUp:
        std::snprintf(buf, sizeof buf, "finger up %d %g,%g", e.finger, e.position.x, e.position.y);
        break;
    case Type::FingerCancel:
        std::snprintf(buf, sizeof buf, "finger cancel %d", e.finger);
        break;
    case Type::MouseDown:
        std::snprintf(buf, sizeof buf, "mouse down %d %g,%g", e.button, e.position.x, e.position.y);
        break;
    case Type::MouseUp:
        std::snprintf(buf, sizeof buf, "mouse up %d %g,%g", e.button, e.position.x, e.position.y);
        break;
    case Type::MouseMove:
        std::snprintf(buf, sizeof buf, "mouse move %g,%g", e.position.x, e.position.y);
        break;
    case Type::KeyDown:
        std::snprintf(buf, sizeof buf, "key %d", static_cast<int>(e.key));
        break;
    case Type::Focus:
        std::snprintf(buf, sizeof buf, "focus %s", e.flag ? "on" : "off");
        break;
    case Type::Pause:
        std::snprintf(buf, sizeof buf, "pause %s", e.flag ? "on" : "off");
        break;
    case Type::Resize:
        std::snprintf(buf, sizeof buf, "resize %dx%d", e.width, e.height);
        break;
    case Type::Quit:
        std::snprintf(buf, sizeof buf, "quit");
        break;
    }
    return buf;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top-left corner. The
// touch device has a default, so a test names it only when the same finger id must come from
// another device.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Positions are in window points with y down, as SDL reports them. Passing SDL_TOUCH_MOUSEID as
// which marks an event that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A non-zero repeat marks the key events SDL sends while a key is held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// For size changes data1 and data2 are the new width and height in window points; the other window
// events used here leave them at 0.
SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Convert appends to the list it is given, so an event that is dropped simply leaves no line, and
// the text can be shorter than the input.
std::vector<std::string> ConvertAll(engine::SdlEventSource& source,
                                    const std::vector<SDL_Event>& events) {
    std::vector<InputEvent> out;
    for (const auto& e : events)
        source.Convert(e, out);
    std::vector<std::string> text;
    for (const auto& e : out)
        text.push_back(Describe(e));
    return text;
}

TEST(SdlEventSource, FingersGetSmallIdsLowestFreeFirstAndPixelsWithYUp) {
    engine::SdlEventSource source;
    source.SetWindowSize(800, 600, 800, 600);
    // Too large for 32 bits, so the id cannot be passed through as an int and has to be mapped.
    const SDL_FingerID big = 0x7fff'0000'1234'5678;
    const std::vector<std::string> expected{
        "finger down 0 200,450", // (0.25, 0.25) from the top-left is 450 px above the bottom
        "finger down 1 800,600", "finger move 0 400,300", "finger up 0 400,300",
        "finger down 0 0,0", // id 0 is free again
        "finger up 1 800,600",   "finger down 1 80,540",
    };
    // The big id takes 0 and finger 3 takes 1. When the big one lifts, finger 99 gets 0, the
    // lowest free id. Finger 3 then lifts and comes down on device 8, getting 1 again at 0.1 * 800
    // = 80 and 600 - 0.1 * 600 = 540.
    EXPECT_EQ(
        ConvertAll(source,
                   {Finger(SDL_FINGERDOWN, big, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 3, 1, 0),
                    Finger(SDL_FINGERMOTION, big, 0.5f, 0.5f),
                    Finger(SDL_FINGERUP, big, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 99, 0, 1),
                    Finger(SDL_FINGERUP, 3, 1, 0), Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, 8)}),
        expected);
    // Finger 99 and finger 3 on device 8 are still down.
    EXPECT_EQ(source.HeldFingerCount(), 2);
}

TEST(SdlEventSource, FingerEventsOfUnknownFingersAreDropped) {
    engine::SdlEventSource source;
    source.SetWindowSize(100, 100, 100, 100);
    // No finger went down before these, so there is no small id to report them under.
    EXPECT_TRUE(ConvertAll(source, {Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f),
                                    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)})
                    .empty());
}

TEST(SdlEventSource, MouseFromTouchIsIgnoredAndPointsBecomePixels) {
    engine::SdlEventSource source;
    source.SetWindowSize(400, 300, 800, 600); // a 2x high-DPI window
    const std::vector<std::string> expected{"mouse move 200,500", "mouse down 1 20,580",
                                            "mouse up 3 798,2"};
    // Points are doubled and y is flipped against the 600 pixel height: (100, 50) becomes 200 and
    // 600 - 100 = 500, and (399, 299) becomes 798 and 600 - 598 = 2. The SDL_TOUCH_MOUSEID events
    // must vanish, as the same touch also arrives as finger events.
    EXPECT_EQ(ConvertAll(source, {MouseMotion(100, 50), MouseMotion(10, 10, SDL_TOUCH_MOUSEID),
                                  MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),
                                  MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
                                  MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID),
                                  MouseButton(SDL_MOUSEBUTTONUP, 399, 299, 0, SDL_BUTTON_RIGHT)}),
              expected);
}

TEST(SdlEventSource, KeyPressEdgesOnlyWithBackAsEscape) {
    engine::SdlEventSource source;
    const std::string escape = "key " + std::to_string(static_cast<int>(engine::KeyCode::Escape));
    const std::string f11 = "key " + std::to_string(static_cast<int>(engine::KeyCode::F11));
    const std::vector<std::string> expected{escape, escape, f11};
    // Five key events give three results: the held Escape's repeat is dropped, Back counts as
    // Escape, and the letter A is not reported at all.
    EXPECT_EQ(ConvertAll(source, {Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, 1), Key(SDLK_AC_BACK),
                                  Key(SDLK_a), Key(SDLK_F11)}),
              expected);
}

TEST(SdlEventSource, WindowAndAppEvents) {
    engine::SdlEventSource source;
    source.SetWindowSize(640, 360, 1280, 720);
    const std::vector<std::string> expected{
        "focus off",
        "focus on",
        "pause on",  // minimised
        "pause off", // restored (the repeat is not reported)
        "pause on",  // background (will and did: one report)
        "pause off",
        "resize 1280x720",  // the same window, drawable pixels
        "resize 2000x1000", // resized without a fresh query: the last ratio
        "quit"};
    // SetWindowSize fixed the ratio at 1280 / 640 = 2, so the later size of 1000x500 points is
    // reported as 2000x1000 pixels.
    EXPECT_EQ(ConvertAll(source,
                         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                          Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
                          Window(SDL_WINDOWEVENT_RESTORED), Plain(SDL_APP_WILLENTERBACKGROUND),
                          Plain(SDL_APP_DIDENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND),
                          Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360),
                          Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500), Plain(SDL_QUIT)}),
              expected);
    // The source's own size follows the resize event and no longer holds the 1280 it was given.
    EXPECT_EQ(source.PixelWidth(), 2000);
}

TEST(SdlEventSource, MinimisedInTheBackgroundStaysPausedUntilBothEnd) {
    engine::SdlEventSource source;
    const std::vector<std::string> expected{"pause on", "pause off"};
    // Two reasons to pause overlap here. Going to the background while minimised adds no second
    // report, and restoring the window stays silent because the background still holds the pause;
    // only the return to the foreground ends it.
    EXPECT_EQ(
        ConvertAll(source, {Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_DIDENTERBACKGROUND),
                            Window(SDL_WINDOWEVENT_RESTORED), Plain(SDL_APP_DIDENTERFOREGROUND)}),
        expected);
}

} // namespace
