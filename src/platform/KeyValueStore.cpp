/*
 * Keeps integers in a map and routes the game's preferences through one replaceable store. Install
 * turns null into a fresh in-memory store, so Current has an object to return.
 */
#include "platform/KeyValueStore.h"

#include "platform/EventStream.h"


int InMemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}
void InMemoryKeyValueStore::SetInt(std::string_view key, int value) {
    // Lookups take the string_view directly through the transparent comparator; operator[] needs a
    // real string.
    _values[std::string(key)] = value;
    // Emitted on every set, even when the value is unchanged.
    EventStream::Emit("pref", {{"key", key}, {"value", value}});
}
bool InMemoryKeyValueStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
void InMemoryKeyValueStore::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

namespace PlayerPrefs {
namespace {
std::unique_ptr<IKeyValueStore>& Slot() {
    static std::unique_ptr<IKeyValueStore> store = std::make_unique<InMemoryKeyValueStore>();
    return store;
}
}  // namespace
IKeyValueStore& Current() { return *Slot(); }
std::unique_ptr<IKeyValueStore> Install(std::unique_ptr<IKeyValueStore> store) {
    auto previous = std::move(Slot());
    Slot() = store ? std::move(store) : std::make_unique<InMemoryKeyValueStore>();
    return previous;
}
}  // namespace PlayerPrefs
