#pragma once

#include <memory>

namespace orvanta {

class IActivityBridge;
class INativePlugin;

// Hands out the native bridge, made on the first request and then kept. Each caller makes its
// own factory, so each gets its own bridge.
//
// Which bridge:
//  - with an activity given to the factory: the Android bridge over it (the desktop
//    stand-in activity, or a recording one in tests);
//  - on an Android device: the Android bridge over the app's activity;
//  - elsewhere (desktop Linux included): EditorNativePlugin, which logs every call and
//    opens nothing;
//  - with no application in the registry (nothing to log to): DefaultNativePlugin.
// The bridges read the registry's application (BuildName, ShortName, assets, log, URL
// opener) when they are made.
class NativePluginFactory {
public:
    NativePluginFactory();
    explicit NativePluginFactory(std::shared_ptr<IActivityBridge> activity);
    ~NativePluginFactory();
    NativePluginFactory(const NativePluginFactory&) = delete;
    NativePluginFactory& operator=(const NativePluginFactory&) = delete;

    std::shared_ptr<INativePlugin> GetNativePlugin();

    // True when built for an Android device.
    static constexpr bool OnDevice() {
#if defined(__ANDROID__)
        return true;
#else
        return false;
#endif
    }

private:
    std::shared_ptr<IActivityBridge> _activity;
    std::shared_ptr<INativePlugin> _curentNativePlugin;
};

} // namespace orvanta
