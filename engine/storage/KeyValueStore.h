#pragma once

#include <string>
#include <string_view>

namespace engine {

// Integers, floats and texts under text keys, kept across runs. Each key keeps the type it
// was last written with; reading it as another type gives the default, as a missing key does.
// Main thread only.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetText(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;

    // Makes every write so far durable. Returns false when the store only lives in memory.
    virtual bool Save() = 0;
    // False when writes only live in memory (no file, or the file could not be written).
    virtual bool IsDurable() const = 0;
};

} // namespace engine
