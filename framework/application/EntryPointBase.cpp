/*
 * Brings the application up in two phases. Awake makes the resource loader, hides the pages, may
 * put up a splash, then creates and fills the notification queues. Start adds the loading page,
 * starts the news fetch and has the derived class make the navigation controller, which is passed
 * to the loader. OnAppStarted then runs the start page, reached through the splash's hide event or
 * from a derived class. Services sit in static members shared by the process, while the HTTP
 * client and the decoding worker belong to this object.
 */
#include "framework/application/EntryPointBase.h"

#include "engine/core/Prepared.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerPool.h"
#include "engine/math/Saturating.h"
#include "engine/net/DownloadedPicture.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/loading/LoadingPageSplashScreenBase.h"
#include "framework/local-storage/OptionsProviderBase.h"
#include "framework/media/MediaPlayerBase.h"
#include "framework/news/NewsHelper.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonLockableBase.h"
#include "framework/popup/NotifyManager.h"
#include "framework/popup/PopUpBase.h"
#include "framework/promotions/CorvilloBannerHelperBase.h"
#include "framework/resources-loader/ResourcesLoaderBytes.h"
#include "framework/resources-loader/ResourcesLoaderDefault.h"
#include "framework/resources-loader/ResourcesLoaderStreamingAssets.h"
#include "framework/splash-screen/SplashScreenPageBase.h"

namespace orvanta {

// Defined here, where HttpClient and NotifyManager are complete types, because the unique_ptr
// members must be able to delete them.
EntryPointBase::EntryPointBase() = default;
EntryPointBase::~EntryPointBase() = default;

// Resetting a shared_ptr gives up only the registry's share, so a service held elsewhere lives on.
// The loader was handed the navigation controller by reference in Start, so its share goes first.
void EntryPointBase::ResetRegistry() {
    NotifyManager::ResetPopUpIsShowing();
    NewsHelper::ResetInstance();
    PopUpBase::ResetAnimateOpenClose();
    Current.Reset();
    Options.reset();
    MediaPlayer.reset();
    CorvilloBannerHelper.reset();
    ResourcesLoader.reset();
    NavigationController.reset();
    Loading.Reset();
    NavigateToLoadingType = LoadPage::LoadingPage;
    NavigationControllerBase::ResetStack();
    UIButtonLockableBase::ResetShared();
}

void EntryPointBase::Log(std::string_view text) { GetScene().GetLog().Info(text); }

void EntryPointBase::FillNotifies() {
    if (!NewsNotify) return;
    const std::shared_ptr<NewsHelper>& news = NewsHelper::Instance();
    news->Priority = 20;
    news->Status = NotifyStatus::Optional;
    PromoNotifyManager->Notifies.push_back(news);
}

// With base "host", build "b" and short name "s" the default file gives
// "host/b/s/notification.json". The slashes are put in here, so the settings should not bring
// their own.
std::string EntryPointBase::NewsDocumentUrl() const {
    if (NewsUrl.empty()) return {};
    return NewsUrl + "/" + BuildName + "/" + ShortName + "/" + NewsJsonFile;
}

engine::HttpClient& EntryPointBase::Http() {
    if (!_http) _http = std::make_unique<engine::HttpClient>();
    return *_http;
}

void EntryPointBase::StartNews() {
    if (!NewsNotify) return;
    const std::string url = NewsDocumentUrl();
    if (url.empty()) {
        GetScene().GetLog().Info("News: the news feed is off (no news address is set)");
        return;
    }
    StartRoutine(NewsHelper::FetchNotification(url, *this));
}

void EntryPointBase::BackgroundLoadImage(const std::string& imageUrl,
                                         std::function<void(std::shared_ptr<engine::Texture>)> action) {
    StartRoutine(LoadImage(imageUrl, std::move(action)));
}

// A coroutine that waits by polling once a frame instead of blocking the main thread. It takes its
// arguments by value because it may outlive the caller's strings. Each path that reaches an end
// calls a non-empty action once, with null on failure.
engine::Routine EntryPointBase::LoadImage(std::string url,
                                          std::function<void(std::shared_ptr<engine::Texture>)> action) {
    engine::Log& log = GetScene().GetLog();
    std::string why;
    std::unique_ptr<engine::HttpClient::Request> request = Http().Get(url, PictureLimits, &why);
    if (!request) {
        log.Warning("the picture address " + url + " is not used: " + why);
        if (action) action(nullptr);
        co_return;
    }
    while (!request->Done()) co_await engine::NextFrame();
    engine::HttpClient::Answer& answer = request->Result();
    if (!answer.ok) {
        log.Warning("no picture from " + url + ": " + answer.error);
        if (action) action(nullptr);
        co_return;
    }
    // One worker, made for the first picture and then kept, so pictures are decoded one after
    // another.
    if (!_decoders) _decoders = std::make_shared<engine::WorkerPool>(1);
    auto decoding = engine::Prepared<engine::SurfacePtr>::Start(
        [bytes = std::move(answer.body), url](engine::Log& workerLog) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            return engine::DownloadedPicture::Decode({data, bytes.size()}, url, workerLog);
        },
        _decoders.get());
    while (!decoding->Ready()) co_await engine::NextFrame();
    engine::SurfacePtr surface = std::move(decoding->Get(log));
    // The texture is made only after the wait, back in the routine, and only from a surface; a
    // failed decode hands null to the action.
    std::shared_ptr<engine::Texture> texture =
        surface ? std::make_shared<engine::Texture>(std::move(surface), "news picture " + url) : nullptr;
    if (action) action(std::move(texture));
}

// The registry is static, so a loader left by an earlier application is kept and this one's
// LoadType and Assets are not consulted.
void EntryPointBase::InitResourcesLoader() {
    if (ResourcesLoader) return;
    engine::Log& log = GetScene().GetLog();
    if (!Assets) {
        log.Warning("the application has no asset file system: no resource loader, nothing is loaded");
        return;
    }
    // The loader keeps the file system alive for as long as the registry holds it.
    std::shared_ptr<ResourcesLoaderBase> loader;
    // There is no default case: loader stays null until a case sets it and is dereferenced right
    // after, so a new enumerator needs its own case.
    switch (LoadType) {
    case ResourcesLoadType::Bytes: loader = std::make_shared<ResourcesLoaderBytes>(*Assets, log); break;
    case ResourcesLoadType::StreamingAssets:
        loader = std::make_shared<ResourcesLoaderStreamingAssets>(*Assets, log, GetScene());
        break;
    case ResourcesLoadType::Default: loader = std::make_shared<ResourcesLoaderDefault>(*Assets, log); break;
    }
    loader->KeepAlive(Assets);
    ResourcesLoader = std::move(loader);
}

void EntryPointBase::Awake() {
    engine::Scene& scene = GetScene();
    InitResourcesLoader();
    scene.GetApplication().SetTargetFrameRate(60);
    // The launch count stops at its type's maximum instead of wrapping round.
    if (Options) Options->SetLaunchCount(engine::SaturatingAdd(Options->GetLaunchCount(), 1));

    // Pages are gathered before the splash copy becomes a child of this object, so the loop cannot
    // hide anything in it.
    std::vector<NavigationControl*> pages;
    GetSceneObject().GetComponentsInChildren<NavigationControl>(pages, true);
    _allPages.assign(pages.begin(), pages.end());
    for (NavigationControl* page : pages) page->GetSceneObject().SetActive(false);

    if (ShowSplashScreen) ShowSplash();
    InitAppNotifyManager = std::make_unique<NotifyManager>();
    PromoNotifyManager = std::make_unique<NotifyManager>();
    FillNotifies();
    InitAppNotifyManager->Init();
    PromoNotifyManager->Init();

    if (scene.GetScreen().Width() <= 800) scene.GetApplication().DecreaseQualityLevel();
}

// On both failure paths SplashScreen stays empty, which lets ApplicationBase::Start wait for the
// start page to load instead.
void EntryPointBase::ShowSplash() {
    engine::Scene& scene = GetScene();
    if (!SplashScreenTemplate) {
        scene.GetLog().Warning("ShowSplashScreen is set but there is no SplashScreenTemplate; starting without a splash",
                               GetName());
        return;
    }
    engine::SceneObject& copy =
        SceneObjectExtendedMethods::AddChild(scene, &GetSceneObject(), *SplashScreenTemplate, false);
    auto* splash = copy.GetComponent<SplashScreenPageBase>();
    if (!splash) {
        scene.GetLog().Warning("the SplashScreenTemplate has no splash screen; starting without a splash", GetName());
        copy.SetActive(false);
        scene.Destroy(copy);
        return;
    }
    SplashScreen = splash;
    // Subscribed before OnSplashScreenStarted can begin the hiding, so the event is not missed.
    // The handler lets go of its subscription first, so the app starts once.
    _splashStartHide = splash->StartHideEvent.Subscribe([this] {
        _splashStartHide.Release();
        OnFinishHideSplashScreen();
    });
    OnSplashScreenStarted();
}

void EntryPointBase::OnSplashScreenStarted() {
    if (SplashScreenPageBase* splash = SplashScreen.Get()) splash->StartHide();
}

void EntryPointBase::Start() {
    if (LoadingSplashScreenTemplate) {
        engine::SceneObject& loading = LoadingSplashScreenTemplate->Instantiate(GetScene(), &GetTransform());
        loading.SetName("Loading Page");
        loading.GetTransform().SetLocalScale({1, 1, 1});
        loading.GetTransform().SetLocalPosition({0, 0, 0});
        Loading = &loading;
        if (auto* screen = loading.GetComponentInChildren<LoadingPageSplashScreenBase>(true)) screen->Init();
    }
    StartNews();
    NavigationControllerBase& navigation = InitNavigationController();
    if (ResourcesLoader) ResourcesLoader->SetNavigationController(navigation);
}

void EntryPointBase::OnAppStarted() {
    if (NavigationController) NavigationController->RunStartPage();
    if (AppStarted) AppStarted();
}

void EntryPointBase::OnApplicationFocus(bool focusStatus) {
    if (focusStatus && ReturnFromStoreAction) StartRoutine(ReturnFromStore());
}

engine::Routine EntryPointBase::ReturnFromStore() {
    co_await engine::EndOfFrame();
    // Two focus events before the frame ends start two routines; the first takes the action and
    // the second finds it empty here.
    if (!ReturnFromStoreAction) co_return;
    // Moved out and cleared before the call, so an action that sets a follow-up does not have it
    // wiped. The explicit null is needed because a moved-from std::function has an unspecified
    // value.
    auto action = std::move(ReturnFromStoreAction);
    ReturnFromStoreAction = nullptr;
    action();
}

} // namespace orvanta
