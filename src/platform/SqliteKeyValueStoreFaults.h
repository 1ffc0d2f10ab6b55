#pragma once
// Crash-safety test hook of the key-value store: with IRONHAUL_PREFS_KILL_AT_WRITE=N in the
// environment, the process kills itself (SIGKILL) at the N-th write, sync or truncate of the
// store's files, before that operation happens. Tests run a game once per N to prove that a
// crash at any write point leaves a consistent save. Without the variable nothing changes.
namespace SqliteKeyValueStoreFaults {
constexpr const char* EnvironmentVariable = "IRONHAUL_PREFS_KILL_AT_WRITE";
// Installs the hook (once) as SQLite's default file layer when the variable is set.
void InstallFromEnvironment();
}  // namespace SqliteKeyValueStoreFaults
