#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <string>
#include <string_view>
#include <variant>

namespace orvanta {

struct PropertyChangedEventArgs {
    std::string PropertyName;
};

// Typed options over the engine's key-value store. Option P keeps its value under P + "Value"
// and a type tag under P + "Type", both written in one commit; nothing is cached.
// Properties read as GetP() and write as SetP(value).
//
// A change of several options (a level's coin, star and next level; a hat; a purchase) is one
// batch, so a kill or a power cut keeps all of it or none:
//
//     {
//         const auto batch = options.BeginBatch();
//         options.SetCurrency(options.GetCurrency() - price);
//         options.SaveGift(index, true);
//     } // everything above reaches the disk here, in one commit
//
// Reads inside the batch see its writes; batches nest, the outermost one commits.
class OptionsProviderBase {
public:
    // The stored types; monostate is the empty value (never stored).
    using Value = std::variant<std::monostate, int, float, std::string, bool, char16_t, engine::DateTime>;

    OptionsProviderBase(engine::KeyValueStore& store, engine::Log& log, engine::Clock& clock);
    virtual ~OptionsProviderBase() = default;
    OptionsProviderBase(const OptionsProviderBase&) = delete;
    OptionsProviderBase& operator=(const OptionsProviderBase&) = delete;

    engine::Event<OptionsProviderBase*, const PropertyChangedEventArgs&> PropertyChanged;

    Value GetValueOrDefault(std::string_view propertyName, const Value& defaultValue) const;
    void Save(std::string_view propertyName, const Value& value);
    static std::string PropKey(std::string_view propertyName) { return std::string(propertyName) + "Value"; }
    static std::string TypeKey(std::string_view propertyName) { return std::string(propertyName) + "Type"; }
    bool ContainsPref(std::string_view propertyName) const;
    // Holds every write back until the returned guard ends; see the class comment.
    [[nodiscard]] engine::KeyValueStore::Batch BeginBatch() { return engine::KeyValueStore::Batch(_store); }

    int GetLaunchCount() const { return Get<int>("LaunchCount", 0); }
    void SetLaunchCount(int value) { Save("LaunchCount", value); }
    bool GetMbRateWasShowed() const { return Get<bool>("MBRateWasShowed", false); }
    void SetMbRateWasShowed(bool value) { Save("MBRateWasShowed", value); }
    // The moment of the first read, stored by that read.
    engine::DateTime GetFirstLaunch();
    bool IsShowNotificationLater(std::string_view notificationId) const;
    void ShowNotificationLater(std::string_view notificationId, bool show);
    bool IsPromoShown(std::string_view name) const;
    void MarkPromoAsShown(std::string_view name);
    bool GetNeedToShowCorvilloPromo() const { return Get<bool>("CorvilloPromo", true); }
    void SetNeedToShowCorvilloPromo(bool value) { Save("CorvilloPromo", value); }
    int GetCorvilloPromoShowsCount() const { return Get<int>("CorvilloPromoShowsCount", 0); }
    void SetCorvilloPromoShowsCount(int value) { Save("CorvilloPromoShowsCount", value); }

protected:
    // A property's value as T; the default when it is missing or stored as another type.
    template <class T> T Get(std::string_view propertyName, T defaultValue) const {
        Value v = GetValueOrDefault(propertyName, Value(defaultValue));
        if (auto* t = std::get_if<T>(&v)) return *t;
        return defaultValue;
    }
    void SaveDateTime(std::string_view propertyName, const engine::DateTime& value);
    engine::DateTime LoadDateTime(std::string_view propertyName) const;
    void OnPropertyChanged(std::string_view propertyName);

    engine::KeyValueStore& _store;
    engine::Log& _log;
    engine::Clock& _clock;
};

} // namespace orvanta
