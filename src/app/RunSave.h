#pragma once
// The save a run without a window plays on, and whether the run's progress reached it.
#include "app/Command.h"

class SqliteKeyValueStore;

class RunSave {
public:
    // Installs as PlayerPrefs::Current() the store in --save-dir (or the player's own folder), or,
    // with `scratch`, a new in-memory save that leaves the player's progress untouched.
    RunSave(const CommonOptions& options, bool scratch);
    // True when the run's progress reached the save (always, for an in-memory one): the save could
    // be opened, the last commit (retried once more now) went through, and nothing was written to a
    // save that can only be read. Otherwise false, said on stderr.
    bool Kept() const;

private:
    SqliteKeyValueStore* _store = nullptr;
};
