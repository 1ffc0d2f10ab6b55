#pragma once
// Where the player's progress lives, and opening the key-value store there.
#include <string>

#include "app/Command.h"

class SqliteKeyValueStore;

// --save-dir when given, else SDL's per-user pref path for the game.
std::string SaveDirectory(const CommonOptions& options);
// Opens prefs.sqlite in SaveDirectory(options) and installs it as PlayerPrefs::Current().
SqliteKeyValueStore& InstallPlayerPrefs(const CommonOptions& options);
// Installs a new, empty in-memory save: exactly what a new player starts with (the level 1 tutorial
// then gives the money for the first carriage); the player's progress is untouched.
void InstallScratchPlayerPrefs();
