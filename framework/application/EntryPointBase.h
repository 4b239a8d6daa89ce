#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpLimits.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetFileSystem;
class HttpClient;
class SceneObject;
class Texture;
class WorkerPool;
} // namespace engine

namespace orvanta {

class CorvilloBannerHelperBase;
class MediaPlayerBase;
class NavigationControl;
class NavigationControllerBase;
class NotifyManager;
class OptionsProviderBase;
class PageBase;
class ResourcesLoaderBase;
class SplashScreenPageBase;
class UIButtonLockable;
class UIButtonSimple;

// The application object: created first, it fills the service registry, hides every page and
// then, at start, makes the navigation controller that shows the start page.
//
// The registry's services live for the whole process. Entries whose services do not exist yet
// (notification queues, splash, news) stay empty, and every reader checks for that; so does
// the resource loader's when the application was given no asset file system.
class EntryPointBase : public engine::Component {
public:
    enum class LoadPage { Scrolling = 0, LoadingPage = 1 };
    enum class ResourcesLoadType { Default = 0, Bytes = 1, StreamingAssets = 2 };
    enum class GoBackType { DefaultType = 0, ChildrenButtonBackType = 1, NavigateToType = 2 };

    // ---- service registry ----
    static inline engine::Ref<EntryPointBase> Current;
    static inline std::shared_ptr<OptionsProviderBase> Options;
    static inline std::shared_ptr<ResourcesLoaderBase> ResourcesLoader; // made once, never replaced
    static inline std::shared_ptr<MediaPlayerBase> MediaPlayer;
    static inline std::shared_ptr<CorvilloBannerHelperBase> CorvilloBannerHelper;
    static inline std::shared_ptr<NavigationControllerBase> NavigationController;
    static inline engine::Ref<engine::SceneObject> Loading;
    static inline LoadPage NavigateToLoadingType = LoadPage::LoadingPage;
    // Empties the registry and the navigation stack: for test harnesses that make one
    // application after another in one process.
    static void ResetRegistry();

    // ---- scene settings ----
    std::string NewsUrl;                            // base of the news address; empty: no news, nothing is sent
    std::string NewsJsonFile = "notification.json";
    LoadPage LoadTypeBase = LoadPage::Scrolling;    // navigation style when a caller names none
    GoBackType GoBackLoadType = GoBackType::DefaultType;
    std::string ShortName;
    std::string BuildName;
    bool NewsNotify = true;
    std::shared_ptr<const engine::Prefab> RateUsTemplate;
    bool ShowPromotion = false;
    bool ShowExternalLinks = true;
    bool ShowCorvilloPromo = false;
    std::shared_ptr<const engine::Prefab> CorvilloPopUpTemplate;
    bool BackNavigationByEscape = true;
    std::shared_ptr<const engine::Prefab> LoadingSplashScreenTemplate;
    std::shared_ptr<const engine::Prefab> ChildLockTemplate;
    std::shared_ptr<const engine::Prefab> MoreGamesTemplate;
    std::shared_ptr<const engine::Prefab> PopUpTemplate;
    std::shared_ptr<const engine::Prefab> ImagePopUpTemplate;
    std::shared_ptr<const engine::Prefab> InputPopUpTemplate;
    bool ShowSplashScreen = false;
    std::shared_ptr<const engine::Prefab> SplashScreenTemplate;
    ResourcesLoadType LoadType = ResourcesLoadType::Default;
    std::vector<std::string> Promos;
    // Where the loaders read from (resources, streaming assets, archives).
    std::shared_ptr<engine::AssetFileSystem> Assets;

    // ---- run time ----
    engine::Ref<SplashScreenPageBase> SplashScreen; // while it is shown
    std::vector<engine::Ref<NavigationControl>> _allPages;
    // The start-up notifications (shown once the app has started) and the promotions (shown by
    // the level map each time it appears).
    std::unique_ptr<NotifyManager> InitAppNotifyManager;
    std::unique_ptr<NotifyManager> PromoNotifyManager;
    // Run once when the app next regains focus (back from a store page or another app).
    std::function<void()> ReturnFromStoreAction;
    // Run once the start page has been run; nothing in the framework sets it.
    std::function<void()> AppStarted;

    // Turn a plain scene object into a button (notification popups use them).
    virtual UIButtonSimple& CreateUiButtonSimple(engine::SceneObject& object) = 0;
    virtual UIButtonLockable& CreateUiButtonLockable(engine::SceneObject& object) = 0;
    virtual NavigationControllerBase& InitNavigationController() = 0;
    virtual void SetStartPage(engine::SceneObject& startPageGo) = 0;
    void SetReturnFromStoreAction(std::function<void()> action) { ReturnFromStoreAction = std::move(action); }
    void Log(std::string_view text);
    // Downloads a PNG or JPEG picture and hands it to the action on the main thread, or null
    // (with one log line) when it could not be fetched or is not a picture.
    engine::HttpLimits PictureLimits{4 * 1024 * 1024, std::chrono::seconds(20)};
    void BackgroundLoadImage(const std::string& imageUrl, std::function<void(std::shared_ptr<engine::Texture>)> action);
    // The news document's address made of the settings; empty when no news address is set.
    std::string NewsDocumentUrl() const;
    // Made on first use, so a run without a news address never starts the network library.
    engine::HttpClient& Http();

    EntryPointBase();
    ~EntryPointBase() override;

    // The application runs before everything else in every phase.
    int ExecutionOrder() const override { return -10000; }

protected:
    // The framework's part of the creation step.
    void Awake() override;
    virtual void InitResourcesLoader();
    void Start() override;
    void OnApplicationFocus(bool focusStatus) override;
    // Queues the sources of both managers: the news source (priority 20, optional) when
    // NewsNotify is set.
    virtual void FillNotifies();
    virtual void OnAppStarted();
    virtual void OnFinishHideSplashScreen() { OnAppStarted(); }
    virtual void OnSplashScreenStarted();

private:
    engine::Routine ReturnFromStore();
    engine::Routine LoadImage(std::string url, std::function<void(std::shared_ptr<engine::Texture>)> action);
    void StartNews();
    void ShowSplash();
    engine::Subscription _splashStartHide;
    std::unique_ptr<engine::HttpClient> _http;
    std::shared_ptr<engine::WorkerPool> _decoders; // pictures are decoded off the main thread
};

} // namespace orvanta
