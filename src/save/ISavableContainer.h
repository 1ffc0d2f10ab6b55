#pragma once
// What the background writer of a binary savable store reads from the store.
#include <cstdint>

#include "save/DataSource.h"

class ISavableContainer {
public:
    virtual ~ISavableContainer() = default;
    // Change counter: grows with every save and delete.
    virtual uint64_t SavedTimes() const = 0;
    // A consistent copy of the content, safe to take from any thread.
    virtual DataSource GetDataSource() const = 0;
};
