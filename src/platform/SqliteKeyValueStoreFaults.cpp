/*
 * Wraps SQLite's default VFS in a layer that counts write points and, at a set count, kills the
 * process or reports a full disk. The public functions set the thresholds and install the wrapper
 * as the default; files opened through it get their method table from Open, and their calls go on
 * to the real layer unless a fault stops them. Counter and thresholds are process-wide, so the
 * database and its log advance the same count.
 */
#include "platform/SqliteKeyValueStoreFaults.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {
long g_killAt = 0;
long g_fullAt = 0;
long g_writePoints = 0;
bool g_installed = false;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// Our file record, with the real layer's record right behind it.
struct FaultFile {
    // Must stay the first member: SQLite holds a sqlite3_file pointer, which the casts here turn
    // back into a FaultFile.
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->Real(); }

// True when the operation must fail as on a full disk.
bool WritePoint() {
    // Counts before comparing, so the first operation is point 1 and a threshold of 0 never
    // matches. With g_killAt 3, two operations get through and the third never reaches the file.
    if (++g_writePoints == g_killAt) std::raise(SIGKILL);
    return g_fullAt > 0 && g_writePoints >= g_fullAt;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    if (WritePoint()) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (WritePoint()) return SQLITE_FULL;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    // The result is dropped: a sync can be the kill point and moves the count on, but does not
    // report a full disk.
    WritePoint();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), o, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultFile*>(file);
    ours->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, ours->Real(), flags, outFlags);
    // SQLite calls xClose only when pMethods is set: leave it empty when the real open failed.
    if (ours->Real()->pMethods) ours->base.pMethods = &g_methods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    WritePoint();
    return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }

void Install() {
    if (g_installed) return;
    g_installed = true;
    // Must be looked up before the wrapper is registered; afterwards the default would be the
    // wrapper itself and forwarding would never end.
    g_real = sqlite3_vfs_find(nullptr);
    if (!g_real || g_real->iVersion < 1) return;
    // Everything not overridden here (dlopen, randomness, time, system calls) is the real layer's.
    std::memcpy(&g_vfs, g_real, sizeof g_vfs);
    // SQLite allocates this many bytes per open file, so both records need room: 8 bytes of ours
    // before 120 real ones make 128.
    g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_real->szOsFile;
    g_vfs.zName = "ironhaul-faults";
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    // The leading 3 is the interface version, which tells SQLite that the shared-memory and fetch
    // entries are present; the rest must follow the struct's member order.
    g_methods = {3,      Close,       Read,       Write,                 Truncate, Sync,    FileSize,
                 Lock,   Unlock,      CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
                 ShmMap, ShmLock,     ShmBarrier, ShmUnmap,              Fetch,    Unfetch};
    sqlite3_vfs_register(&g_vfs, 1);
}
}  // namespace

namespace SqliteKeyValueStoreFaults {
void InstallFromEnvironment() {
    static const bool installed = [] {
        const char* kill = std::getenv(EnvironmentVariable);
        const char* full = std::getenv(DiskFullVariable);
        g_killAt = kill ? std::strtol(kill, nullptr, 10) : 0;
        g_fullAt = full ? std::strtol(full, nullptr, 10) : 0;
        // Text that is no number parses as 0 and leaves that fault off.
        if (g_killAt <= 0 && g_fullAt <= 0) return false;
        Install();
        return true;
    }();
    (void)installed;
}

void SetDiskFullAfter(long writePoints) {
    Install();
    // Turns a distance into an absolute point: after 10 points an argument of 3 gives 13, so 11
    // and 12 pass and writes fail from 13 on.
    g_fullAt = writePoints > 0 ? g_writePoints + writePoints : 0;
}
}  // namespace SqliteKeyValueStoreFaults
