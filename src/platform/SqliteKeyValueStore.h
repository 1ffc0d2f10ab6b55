#pragma once
// The persistent key-value store: prefs.sqlite in the save directory, one row per key in
// prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL), WAL journal, synchronous=FULL.
//
// - Reads never touch the disk: every row is loaded into memory at open and the copy is kept
//   in step with every write.
// - Every SetInt / DeleteKey outside a batch is its own committed transaction; when it returns the
//   value is on disk. Inside a batch (BeginBatch .. EndBatch, nested) the writes wait in memory and
//   the outermost EndBatch commits them all in one transaction: after a crash the file holds all
//   of them or none.
// - A file that fails the integrity check, is not a database, is another program's database or has a
//   prefs table that refuses our writes is moved aside to prefs.sqlite.corrupt-<UTC timestamp> (an
//   error names both paths); every row that can still be read from it is carried into a fresh store.
//   The player is told on screen (PlayerNotice) as well as in the log.
// - Values stored as another type are read when they convert without loss ('42', 3.0); others are
//   left in the file, and a write that replaces one says so.
// - A failed write (disk full, locked) is logged and shown to the player once; the in-memory value
//   is kept and written again at the next commit, so play goes on. A file that can only be read
//   (read-only folder or file) is loaded and the run goes on in memory; if it cannot be opened at
//   all (or is not a regular file) the store runs in memory from nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;
namespace SqlitePrefsRows {
struct Rows;
}

class SqliteKeyValueStore : public IKeyValueStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    // Opens (creating when missing) <directory>/prefs.sqlite, creating the directory too.
    // Never fails: problems are logged and the store falls back to memory (IsPersistent() false).
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& directory);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::map<std::string, int> All() const override { return {_values.begin(), _values.end()}; }
    void BeginBatch() override { ++_batchDepth; }
    void EndBatch() override;
    // Copies the write-ahead log into prefs.sqlite and empties the log.
    void Flush() override;

    // True when writes reach the file; false after the file could not be opened.
    bool IsPersistent() const { return _db != nullptr; }
    // True when the file could only be read: its progress is in memory, writes are not kept.
    bool IsReadOnly() const { return _readOnly; }
    const std::string& Path() const { return _path; }
    // Milliseconds a write waits for another process's lock before it fails (default 250).
    void SetBusyTimeout(int milliseconds);
    // True while the last commit was refused: its values are only in memory.
    bool LastCommitFailed() const { return _lastCommitFailed; }
    // True when a write of this run is not in the file: the last commit failed, or the store runs in
    // memory (read-only or unopened save) and something was written.
    bool WritesLost() const { return _lastCommitFailed || _writtenInMemoryOnly; }
    // Rows carried over from a damaged file at open (0 when the file was sound).
    size_t SalvagedRows() const { return _salvaged; }

private:
    explicit SqliteKeyValueStore(std::string path);
    // Unusable files (damaged, not ours) are salvaged and moved aside; other failures leave the file
    // alone and run in memory.
    enum class OpenResult { Ok, Unusable, Failed };
    bool OpenDatabase();
    std::pair<OpenResult, std::string> CheckFile();
    std::pair<OpenResult, std::string> ProbeWrite();
    bool PrepareSchemaAndLoad(bool writable = true);
    bool LoadReadOnly(const std::string& reason);
    void CloseDatabase();
    bool MoveAsideCorrupt(const std::string& reason, size_t rowsRead);
    void CarryOver(SqlitePrefsRows::Rows& rows);
    void LogWriteFailure(std::string_view what, int rc);
    // Commits the pending writes in one transaction; on failure they stay pending for the next commit.
    void CommitPending();
    bool WritePending();
    std::string DescribePending() const;

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::map<std::string, int, std::less<>> _values;
    // Keys whose stored value is not a 32-bit integer, with that value as shown in messages.
    std::map<std::string, std::string, std::less<>> _odd;
    // Writes not yet committed: the value, or nothing for a delete.
    std::map<std::string, std::optional<int>, std::less<>> _pending;
    int _batchDepth = 0;
    // Writes came since the last commit attempt: a batch without new writes does not retry a failed one.
    bool _dirty = false;
    bool _readOnly = false;
    bool _lastCommitFailed = false;
    bool _writtenInMemoryOnly = false;
    size_t _salvaged = 0;
};
