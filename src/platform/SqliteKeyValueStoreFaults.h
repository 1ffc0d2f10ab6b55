#pragma once
// Fault hooks of the key-value store's file layer, for tests and probes:
// - IRONHAUL_PREFS_KILL_AT_WRITE=N: the process kills itself (SIGKILL) at the N-th write, sync or
//   truncate of the store's files, before that operation happens. Tests run a game once per N to
//   prove that a crash at any write point leaves a consistent save.
// - IRONHAUL_PREFS_DISK_FULL_AFTER=N: from the N-th write point on, every write and truncate fails
//   as on a full disk (SQLITE_FULL).
// Without the variables nothing changes.
namespace SqliteKeyValueStoreFaults {
constexpr const char* EnvironmentVariable = "IRONHAUL_PREFS_KILL_AT_WRITE";
constexpr const char* DiskFullVariable = "IRONHAUL_PREFS_DISK_FULL_AFTER";
// Installs the hook (once) as SQLite's default file layer when a variable is set.
void InstallFromEnvironment();
// Tests: writes fail as on a full disk from `writePoints` write points from now (0: the disk has
// room again). Installs the hook when needed.
void SetDiskFullAfter(long writePoints);
}  // namespace SqliteKeyValueStoreFaults
