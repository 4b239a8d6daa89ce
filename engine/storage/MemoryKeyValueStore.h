#pragma once

#include "engine/storage/KeyValueStore.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A store that lives only as long as the process: for tests, and the fallback when the
// options file cannot be written.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetText(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetText(std::string_view key, std::string_view value) override;

    bool Save() override { return false; }
    bool IsDurable() const override { return false; }

    // Every key with its value, in key order.
    const std::map<std::string, Value, std::less<>>& Entries() const { return _values; }
    void Set(std::string_view key, Value value);
    void Clear() { _values.clear(); }

private:
    template <class T> const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> _values;
};

} // namespace engine
