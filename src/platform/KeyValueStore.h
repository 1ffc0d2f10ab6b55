#pragma once
// The platform key-value store for progress: 32-bit integers under string keys.
// Writes are committed at once, or together at the end of the outermost batch that is open
// (PlayerPrefs::Batch): a batch reaches the disk whole or not at all. Reads come from memory.
#include <map>
#include <memory>
#include <string>
#include <string_view>

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // All keys and values, sorted by key.
    virtual std::map<std::string, int> All() const = 0;
    // Writes between BeginBatch and the matching EndBatch are committed as one transaction when the
    // outermost batch ends. Batches nest; a store without transactions ignores them.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
    // Leaves every committed value in the store's main file, with nothing pending in side files, so a
    // copy of that one file (a device backup, an app about to be killed) holds all of it.
    virtual void Flush() {}
};

// Unit tests and scratch runs: nothing touches the disk.
class InMemoryKeyValueStore : public IKeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::map<std::string, int> All() const override { return {_values.begin(), _values.end()}; }

private:
    std::map<std::string, int, std::less<>> _values;
};

// The store the game reads and writes. Defaults to an in-memory store until the host installs one.
namespace PlayerPrefs {
IKeyValueStore& Current();
// Installs the store the game uses from now on; returns the previous one.
std::unique_ptr<IKeyValueStore> Install(std::unique_ptr<IKeyValueStore> store);
inline int GetInt(std::string_view key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
inline void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
inline bool HasKey(std::string_view key) { return Current().HasKey(key); }
inline void DeleteKey(std::string_view key) { Current().DeleteKey(key); }

// Scope of writes that belong together (a won level's purchases, money and progression; one frame):
// the store commits them as one transaction when the outermost scope ends.
class Batch {
public:
    Batch() : _store(&Current()) { _store->BeginBatch(); }
    // A store installed meanwhile never saw the begin; the one that did is gone with its pending writes.
    ~Batch() {
        if (&Current() == _store) _store->EndBatch();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    IKeyValueStore* _store;
};
}  // namespace PlayerPrefs
