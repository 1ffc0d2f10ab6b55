/*
 * Chooses the save a run plays on, then tells at the end whether its progress was kept. A scratch
 * run leaves _store null, which Kept() takes as nothing to lose.
 */
#include "app/RunSave.h"

#include <cstdio>

#include "app/SaveDirectory.h"
#include "platform/SqliteKeyValueStore.h"

RunSave::RunSave(const CommonOptions& options, bool scratch) {
    if (scratch) {
        InstallScratchPlayerPrefs();
    } else {
        _store = &InstallPlayerPrefs(options);
    }
}

bool RunSave::Kept() const {
    if (!_store) return true;
    if (!_store->IsPersistent() && !_store->IsReadOnly()) {
        std::fprintf(stderr, "ironhaul: the save in %s cannot be used (see the error above); nothing of this run was kept\n",
                     _store->Path().c_str());
        return false;
    }
    // Flush comes first so that WritesLost() also covers changes still waiting to be committed.
    _store->Flush();
    if (!_store->WritesLost()) return true;
    std::fprintf(stderr, "ironhaul: the progress of this run could not be saved in %s (see the error above)\n",
                 _store->Path().c_str());
    return false;
}
