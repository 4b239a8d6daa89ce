/*
 * Keeps the values in a map of variants, where the alternative held is the type last written. The
 * getters go through Find and fall back to the default when it gives null; the setters go through
 * Set.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace engine {

template <class T> const T* MemoryKeyValueStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

// True whatever the type: after SetText("a", "5") this holds, yet GetInt("a", 7) gives 7, as
// nothing is converted.
bool MemoryKeyValueStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string MemoryKeyValueStore::GetText(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

// Assigning the whole variant lets a key change type.
void MemoryKeyValueStore::Set(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }
void MemoryKeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
// Copied into an owned string, as the view may not outlive the call.
void MemoryKeyValueStore::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

} // namespace engine
