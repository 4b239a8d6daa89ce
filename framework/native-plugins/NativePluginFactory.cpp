/*
 * Chooses the native bridge on the first request and hands out that same object afterwards.
 * Without a current application it is the silent one; with an activity or on a device it is the
 * Android one; otherwise it is the logging one.
 */
#include "framework/native-plugins/NativePluginFactory.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "framework/application/EntryPointBase.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/native-plugins/AndroidNativePlugin.h"
#include "framework/native-plugins/DefaultNativePlugin.h"
#include "framework/native-plugins/EditorNativePlugin.h"
#include "framework/native-plugins/IActivityBridge.h"

#include <utility>

namespace orvanta {

NativePluginFactory::NativePluginFactory() = default;
NativePluginFactory::NativePluginFactory(std::shared_ptr<IActivityBridge> activity)
    : _activity(std::move(activity)) {}
NativePluginFactory::~NativePluginFactory() = default;

std::shared_ptr<INativePlugin> NativePluginFactory::GetNativePlugin() {
    if (_curentNativePlugin) return _curentNativePlugin;
    EntryPointBase* app = EntryPointBase::Current.Get();
    // This choice is kept too: an application that appears later does not change what this factory
    // answers.
    if (!app) {
        _curentNativePlugin = std::make_shared<DefaultNativePlugin>();
        return _curentNativePlugin;
    }
    engine::Log& log = app->GetScene().GetLog();
    // An activity passed to the constructor selects the Android plugin anywhere. On a device
    // without one the plugin is still made, and can still open the publisher's page.
    if (_activity || OnDevice()) {
        // The address opener goes through the application, so it is silent once the scene
        // that owned it is gone.
        engine::Ref<EntryPointBase> owner(app);
        auto openUrl = [owner](const std::string& url) {
            if (EntryPointBase* current = owner.Get())
                current->GetScene().GetApplication().OpenURL(url);
        };
        auto plugin = std::make_shared<AndroidNativePlugin>(
            _activity, AppCatalogue::ForApplication(*app), std::move(openUrl), log);
        // FreeSpace thus measures the file system that holds the key-value store's default folder.
        plugin->PersistentDataPath =
            engine::SqliteKeyValueStore::DefaultPath().parent_path().string();
        _curentNativePlugin = std::move(plugin);
    } else {
        _curentNativePlugin = std::make_shared<EditorNativePlugin>(log);
    }
    return _curentNativePlugin;
}

} // namespace orvanta
