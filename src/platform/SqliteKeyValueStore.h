#pragma once
// The persistent key-value store: prefs.sqlite in the save directory, one row per key in
// prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL), WAL journal, synchronous=FULL.
//
// - Reads never touch the disk: every row is loaded into memory at open and the copy is kept
//   in step with every write.
// - Every SetInt / DeleteKey is its own committed transaction; when it returns the value is on disk.
// - A file that is not a database or fails the integrity check is moved aside to
//   prefs.sqlite.corrupt-<UTC timestamp> (an error names both paths) and a fresh store starts.
// - A failed write (disk full, locked, read-only) is logged with SQLite's reason; the in-memory
//   value is kept, so play goes on. If the file cannot be opened at all the store runs in memory.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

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
    // Copies the write-ahead log into prefs.sqlite and empties the log.
    void Flush() override;

    // True when writes reach the file; false after the file could not be opened.
    bool IsPersistent() const { return _db != nullptr; }
    const std::string& Path() const { return _path; }
    // Milliseconds a write waits for another process's lock before it fails (default 250).
    void SetBusyTimeout(int milliseconds);

private:
    explicit SqliteKeyValueStore(std::string path);
    // Corrupt files are moved aside; other failures leave the file alone and run in memory.
    enum class OpenResult { Ok, Corrupt, Failed };
    bool OpenDatabase();
    std::pair<OpenResult, std::string> CheckFile();
    bool PrepareSchemaAndLoad();
    void CloseDatabase();
    bool MoveAsideCorrupt(const std::string& reason);
    void LogWriteFailure(std::string_view what, int rc);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::map<std::string, int, std::less<>> _values;
};
