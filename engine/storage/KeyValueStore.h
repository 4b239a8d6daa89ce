#pragma once

#include <string>
#include <string_view>

namespace engine {

// Integers, floats and texts under text keys, kept across runs. Each key keeps the type it
// was last written with; reading it as another type gives the default, as a missing key does.
// Main thread only.
//
// Changes that belong together go in one batch, so that a kill or a power cut keeps all of
// them or none (a level's coin, star and open level; a purchase's coins and gift):
//
//     {
//         KeyValueStore::Batch batch(store);
//         store.SetInt("CoinsValue", coins - price);
//         store.SetInt("Gift2Value", 1);
//     } // written here, in one commit
//
// Reads inside a batch see its writes. Batches nest: only the outermost one commits.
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

    // Tries to make every write so far durable now (never waits for a lock). Returns false
    // while some writes only live in memory. Inside a batch it writes nothing.
    virtual bool Save() = 0;
    // False while writes only live in memory (no file, or the file cannot be written yet).
    virtual bool IsDurable() const = 0;

    // Holds the store's writes back until it ends; see the class comment.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store) : _store(store) { _store.BeginBatch(); }
        ~Batch() { _store.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& _store;
    };

protected:
    // Stores that write at once override these; the Batch guard pairs them.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

} // namespace engine
