/*
 * Runs the frame tick over a list in which removal marks an entry and a later pass drops it. One
 * counter, _clock, stamps both removals and tick starts, so comparing two stamps tells whether an
 * entry left before or during a tick. Each updater carries its own list position, which spares Add
 * and Remove a search.
 */
#include "core/Updater.h"

#include <algorithm>

#include "platform/Time.h"

namespace {
ObjectRegistry::Id IdOf(IUpdater* updater) {
    if (auto* object = dynamic_cast<EngineObject*>(updater)) return object->ObjectId();
    return {};
}

// False for an updater destroyed without removing itself: its memory is not touched.
bool Alive(const ObjectRegistry::Id& object) { return object.generation == 0 || ObjectRegistry::Resolve(object); }
}  // namespace

int Updater::SlotOf(const IUpdater* updater) {
    const int slot = updater->_updaterSlot;
    if (slot >= 0 && static_cast<size_t>(slot) < _entries.size() && _entries[slot].updater == updater &&
        _entries[slot].removedAt == 0)
        return slot;
    return -1;
}

void Updater::Add(IUpdater* updater) {
    if (!updater) return;
    Remove(updater);
    updater->_updaterSlot = static_cast<int>(_entries.size());
    _entries.push_back({updater, IdOf(updater), 0});
}

void Updater::Remove(IUpdater* updater) {
    if (!updater) return;
    const int slot = SlotOf(updater);
    if (slot < 0) return;
    _entries[slot].removedAt = ++_clock;
    updater->_updaterSlot = -1;
    ++_removed;
}

void Updater::Clear() {
    for (Entry& e : _entries)
        if (e.removedAt == 0) {
            e.removedAt = ++_clock;
            if (Alive(e.object)) e.updater->_updaterSlot = -1;
            ++_removed;
        }
    if (_tickDepth == 0) Compact();
}

void Updater::Compact() {
    if (_removed == 0) return;
    size_t kept = 0;
    for (const Entry& e : _entries) {
        if (e.removedAt != 0 || !Alive(e.object)) continue;  // also drops one destroyed without removing itself
        // Kept entries shift forward, so the slot their updater carries must follow, or SlotOf
        // would stop finding it.
        e.updater->_updaterSlot = static_cast<int>(kept);
        _entries[kept++] = e;
    }
    _entries.resize(kept);
    _removed = 0;
}

void Updater::Tick() { Tick(Time::deltaTime()); }

void Updater::Tick(float deltaTime) {
    // With 10 entries, 3 removed ones trigger the pass (12 > 10) and 2 do not (8 > 10 fails). A
    // nested tick skips it because the outer loop still walks by index.
    if (_tickDepth == 0 && _removed * 4 > _entries.size()) Compact();
    if (_entries.size() == _removed) return;
    const uint64_t began = ++_clock;
    const size_t end = _entries.size();  // entries added from here on wait for the next tick
    struct Depth {
        Depth() { ++_tickDepth; }
        ~Depth() { --_tickDepth; }
    } depth;
    for (size_t i = 0; i < end; ++i) {
        // A copy, since a callback that adds an updater can reallocate the list.
        const Entry e = _entries[i];
        // If the tick began at 6, an entry removed at 4 is skipped, while one removed by a
        // callback at 7 passes this test.
        if (e.removedAt != 0 && e.removedAt < began) continue;  // gone before this tick began
        // Skips an updater destroyed without removing itself, instead of calling freed memory.
        if (!Alive(e.object)) continue;
        e.updater->GlobalUpdate(deltaTime);
    }
}

size_t Updater::Count() { return _entries.size() - _removed; }

bool Updater::Contains(const IUpdater* updater) { return updater && SlotOf(updater) >= 0; }
