#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The running program as the game sees it: quit, focus and pause, frame rate, quality, URLs.
class Application {
public:
    // Takes effect at the end of the current frame, so the frame still completes.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // True once the scene has carried out a quit request; the main loop stops.
    bool HasQuit() const { return _hasQuit; }

    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }

    // Frames per second the loop paces to; 0 or less means the platform default of 60.
    int GetTargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int EffectiveFrameRate() const { return _targetFrameRate > 0 ? _targetFrameRate : 60; }

    static const std::vector<std::string>& QualityNames();
    int GetQualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level);
    // One step down, never below the lowest level.
    void DecreaseQualityLevel() { SetQualityLevel(_qualityLevel - 1); }

    // False while the first page waits unseen for its art: the frames before draw nothing.
    bool IsFirstPageShown() const { return _firstPageShown; }
    void SetFirstPageShown(bool shown) { _firstPageShown = shown; }
    // Opens the address through the platform's handler; every address is also kept in order.
    void OpenURL(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    void SetUrlOpener(std::function<void(const std::string&)> opener) { _urlOpener = std::move(opener); }

private:
    friend class Scene;
    bool _quitRequested = false;
    bool _hasQuit = false;
    bool _focused = true;
    bool _paused = false;
    bool _firstPageShown = true;
    int _targetFrameRate = -1;
    int _qualityLevel = 3;
    std::vector<std::string> _openedUrls;
    std::function<void(const std::string&)> _urlOpener;
};

} // namespace engine
