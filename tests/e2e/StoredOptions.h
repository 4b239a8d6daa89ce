#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <string>
#include <string_view>

namespace e2e {

// The options file a run of the game left, opened quietly to read what it stored.
class StoredOptions {
public:
    explicit StoredOptions(const std::string& path) : _store((_log.SetEcho(false), path), _log, _clock) {}
    int GetInt(std::string_view key, int defaultValue = 0) const { return _store.GetInt(key, defaultValue); }
    std::string GetText(std::string_view key) const { return _store.GetText(key); }
    float GetFloat(std::string_view key, float defaultValue = 0) const { return _store.GetFloat(key, defaultValue); }

private:
    engine::Log _log;
    engine::VirtualClock _clock;
    engine::SqliteKeyValueStore _store;
};

} // namespace e2e
