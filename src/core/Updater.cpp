#include "core/Updater.h"

#include <algorithm>

#include "platform/Time.h"

namespace {
ObjectRegistry::Id IdOf(IUpdater* updater) {
    if (auto* object = dynamic_cast<EngineObject*>(updater)) return object->ObjectId();
    return {};
}
}  // namespace

void Updater::Add(IUpdater* updater) {
    if (!updater) return;
    Remove(updater);
    _entries.push_back({updater, IdOf(updater)});
}

void Updater::Remove(IUpdater* updater) {
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [updater](const Entry& e) { return e.updater == updater; });
    if (it != _entries.end()) _entries.erase(it);
}

void Updater::Clear() { _entries.clear(); }

void Updater::Tick() { Tick(Time::deltaTime()); }

void Updater::Tick(float deltaTime) {
    if (_entries.empty()) return;
    // A nested tick (an updater ticking the updater) gets its own copy; the outer one keeps the shared buffer.
    std::vector<Entry> local;
    std::vector<Entry>& list = _tickDepth == 0 ? _snapshot : local;
    list.assign(_entries.begin(), _entries.end());
    struct Depth {
        Depth() { ++_tickDepth; }
        ~Depth() { --_tickDepth; }
    } depth;
    for (const Entry& e : list) {
        // Skips an updater destroyed without removing itself, instead of calling freed memory.
        if (e.object.generation != 0 && !ObjectRegistry::Resolve(e.object)) continue;
        e.updater->GlobalUpdate(deltaTime);
    }
}

size_t Updater::Count() { return _entries.size(); }

bool Updater::Contains(const IUpdater* updater) {
    return std::any_of(_entries.begin(), _entries.end(), [updater](const Entry& e) { return e.updater == updater; });
}
