/*
 * Resolves the save folder and installs the key-value store the game plays on, either one opened
 * in that folder or an empty one in memory.
 */
#include "app/SaveDirectory.h"

#include <SDL.h>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/SqliteKeyValueStore.h"

std::string SaveDirectory(const CommonOptions& options) {
    if (!options.saveDir.empty()) return options.saveDir;
    if (char* path = SDL_GetPrefPath("Ironhaul", "Ironhaul")) {
        std::string dir = path;
        // SDL allocated the path, so it is copied and then released with SDL_free.
        SDL_free(path);
        return dir;
    }
    Log::Error(std::string("prefs: no per-user data folder (") + SDL_GetError() + "); saving in ./ironhaul-save");
    return "ironhaul-save";
}

SqliteKeyValueStore& InstallPlayerPrefs(const CommonOptions& options) {
    auto store = SqliteKeyValueStore::Open(SaveDirectory(options));
    // Taken before the move, which empties store but leaves the object where it is.
    SqliteKeyValueStore& installed = *store;
    PlayerPrefs::Install(std::move(store));
    return installed;
}

void InstallScratchPlayerPrefs() {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
}
