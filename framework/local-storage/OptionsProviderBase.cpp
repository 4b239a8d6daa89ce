/*
 * Keeps each option as a value entry plus a tag entry that says how to read it back. Save derives
 * the tag from the variant's alternative, and GetValueOrDefault chooses the store getter from that
 * tag, so the tag strings in the two methods must match. The named options are thin wrappers that
 * build a key and go through this pair. Nothing is held in memory, so each read asks the store
 * again.
 */
#include "framework/local-storage/OptionsProviderBase.h"

namespace orvanta {

namespace {
// Writes one 16-bit unit as one to three UTF-8 bytes: 0xE9 is below 0x800, so it becomes 0xC3
// 0xA9. Half of a surrogate pair takes the three-byte branch, and DecodeFirstChar turns it back
// into the same unit.
std::string EncodeChar(char16_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

// The first character of a UTF-8 text (16-bit), or 0 for an empty text.
char16_t DecodeFirstChar(const std::string& s) {
    if (s.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return b0;
    // The mask also removes the sign bits of a signed char: 0xC3 0xA9 gives (3 << 6) | 0x29, which
    // is 0xE9.
    if ((b0 >> 5) == 0x6 && s.size() >= 2) return static_cast<char16_t>(((b0 & 0x1F) << 6) | (s[1] & 0x3F));
    if ((b0 >> 4) == 0xE && s.size() >= 3)
        return static_cast<char16_t>(((b0 & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
    // Reached by a cut-off sequence, a stray continuation byte or a four-byte character, which
    // does not fit in 16 bits.
    return 0xFFFD;
}
} // namespace

OptionsProviderBase::OptionsProviderBase(engine::KeyValueStore& store, engine::Log& log, engine::Clock& clock)
    : _store(store), _log(log), _clock(clock) {}

bool OptionsProviderBase::ContainsPref(std::string_view p) const {
    return _store.HasKey(PropKey(p)) && _store.HasKey(TypeKey(p));
}

// The stored tag, not the type of defaultValue, decides which alternative comes back. Get<T>
// depends on this: an option saved as Int and asked for as bool yields an int here, and Get then
// returns its own default.
OptionsProviderBase::Value OptionsProviderBase::GetValueOrDefault(std::string_view p, const Value& defaultValue) const {
    if (!ContainsPref(p)) return defaultValue;
    const std::string tag = _store.GetText(TypeKey(p));
    if (tag.empty()) return defaultValue;
    const std::string key = PropKey(p);
    if (tag == "Int") return _store.GetInt(key);
    if (tag == "Float") return _store.GetFloat(key);
    if (tag == "String") return _store.GetText(key);
    // Save writes 1 or 0; another number under this tag reads as false.
    if (tag == "Boolean") return _store.GetInt(key) == 1;
    if (tag == "Char") return DecodeFirstChar(_store.GetText(key));
    if (tag == "DateTime") {
        engine::DateTime t;
        if (engine::DateTime::TryParse(_store.GetText(key), t)) return t;
        _log.Error("GetValueOrDefault: the stored date of " + std::string(p) + " cannot be read");
        return defaultValue;
    }
    _log.Error("GetValueOrDefault: typeName " + tag + " is not suported.");
    return defaultValue;
}

void OptionsProviderBase::Save(std::string_view p, const Value& value) {
    // An empty value leaves whatever is stored untouched. It also means one of the branches below
    // sets the tag; a new alternative in Value needs a branch here and one in GetValueOrDefault.
    if (std::holds_alternative<std::monostate>(value)) return;
    // The value without its tag reads as missing, so both go in one commit.
    const engine::KeyValueStore::Batch batch(_store);
    const std::string key = PropKey(p);
    const char* tag = nullptr;
    if (auto* i = std::get_if<int>(&value)) {
        _store.SetInt(key, *i);
        tag = "Int";
    } else if (auto* f = std::get_if<float>(&value)) {
        _store.SetFloat(key, *f);
        tag = "Float";
    } else if (auto* s = std::get_if<std::string>(&value)) {
        _store.SetText(key, *s);
        tag = "String";
    } else if (auto* b = std::get_if<bool>(&value)) {
        _store.SetInt(key, *b ? 1 : 0);
        tag = "Boolean";
    } else if (auto* c = std::get_if<char16_t>(&value)) {
        _store.SetText(key, EncodeChar(*c));
        tag = "Char";
    } else if (auto* d = std::get_if<engine::DateTime>(&value)) {
        _store.SetText(key, d->ToString());
        tag = "DateTime";
    }
    _store.SetText(TypeKey(p), tag);
}

void OptionsProviderBase::SaveDateTime(std::string_view p, const engine::DateTime& value) { Save(p, value); }

engine::DateTime OptionsProviderBase::LoadDateTime(std::string_view p) const {
    return Get<engine::DateTime>(p, _clock.LocalNow());
}

// Later calls find the stored date and leave it alone. If its text cannot be parsed, LoadDateTime
// falls back to the current time without storing it.
engine::DateTime OptionsProviderBase::GetFirstLaunch() {
    if (!ContainsPref("FirstLaunch")) SaveDateTime("FirstLaunch", _clock.LocalNow());
    return LoadDateTime("FirstLaunch");
}

// An id with nothing stored counts as true. The id is part of the key, so id "5" uses the entries
// NotificationLater5Value and NotificationLater5Type.
bool OptionsProviderBase::IsShowNotificationLater(std::string_view id) const {
    return Get<bool>("NotificationLater" + std::string(id), true);
}

void OptionsProviderBase::ShowNotificationLater(std::string_view id, bool show) {
    Save("NotificationLater" + std::string(id), show);
}

bool OptionsProviderBase::IsPromoShown(std::string_view name) const {
    return Get<bool>("Promotion" + std::string(name), false);
}

void OptionsProviderBase::MarkPromoAsShown(std::string_view name) { Save("Promotion" + std::string(name), true); }

void OptionsProviderBase::OnPropertyChanged(std::string_view p) {
    PropertyChanged.Invoke(this, PropertyChangedEventArgs{std::string(p)});
}

} // namespace orvanta
