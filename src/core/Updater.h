#pragma once
// The frame updater: an ordered list of IUpdater entries, ticked once per frame by the level's
// GameManager. The list is static and outlives scenes; each GameManager clears it at its creation.
//
// An updater is identified by its object: adding it again moves it to the end. The tick walks the
// list as it was when the tick began, so entries added or removed by a callback take effect next tick.
// An exception from a callback ends that tick (later entries are skipped) and propagates to the caller.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/IUpdater.h"
#include "platform/Handle.h"

class Updater {
public:
    // Removes any existing entry for `updater`, then appends it.
    static void Add(IUpdater* updater);
    // Removes the entry for `updater`; nothing happens when there is none.
    static void Remove(IUpdater* updater);
    static void Clear();
    // Calls every entry in list order with the frame's delta time (Time::deltaTime()).
    static void Tick();
    // Same, with an explicit delta time in seconds.
    static void Tick(float deltaTime);

    static size_t Count();
    static bool Contains(const IUpdater* updater);

private:
    // A removed entry stays in place, marked with the clock of its removal, until removed ones
    // make up a quarter of the list when an outermost tick begins (a horde's deaths then cost one
    // pass over the list now and then, not one each): a tick that began before the removal still
    // calls it, as the list it began with had it, and no tick copies the list or shifts its entries.
    struct Entry {
        IUpdater* updater;
        ObjectRegistry::Id object;  // generation 0 when the updater is no engine object
        uint64_t removedAt;         // 0 while in the list
    };
    static int SlotOf(const IUpdater* updater);
    static void Compact();
    static inline std::vector<Entry> _entries;
    static inline size_t _removed = 0;
    static inline uint64_t _clock = 0;
    static inline int _tickDepth = 0;
};
