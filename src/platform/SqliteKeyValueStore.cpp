#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/EventStream.h"
#include "platform/Log.h"
#include "platform/PlayerNotice.h"
#include "platform/SqliteKeyValueStoreFaults.h"
#include "platform/SqlitePrefsRows.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* SelectSql = "SELECT key, value FROM prefs";
constexpr const char* UpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* NotKept = "progress is kept in memory only and will not be saved";

constexpr const char* NoticeRecovered = "YOUR SAVE FILE WAS DAMAGED\nWHAT COULD BE READ WAS RECOVERED";
constexpr const char* NoticeUnreadable = "YOUR SAVE FILE WAS DAMAGED\nNOTHING COULD BE READ: A NEW GAME STARTS";
constexpr const char* NoticeReadOnly = "YOUR SAVE CANNOT BE WRITTEN\nPROGRESS FROM NOW ON IS NOT KEPT";
constexpr const char* NoticeNoSave = "YOUR SAVE CANNOT BE OPENED\nPROGRESS WILL NOT BE KEPT";
constexpr const char* NoticeDiskFull = "THE DISK IS FULL: NOTHING IS SAVED\nFREE SOME SPACE TO KEEP YOUR PROGRESS";
constexpr const char* NoticeWriteFailed = "YOUR PROGRESS CANNOT BE SAVED NOW\nIT IS SAVED WHEN WRITING WORKS AGAIN";
constexpr const char* NoticeWritingAgain = "SAVING WORKS AGAIN\nYOUR PROGRESS IS SAVED";

// Has no characters that trouble a file name. It is exact to the second only, so MoveAsideCorrupt
// still has to handle a name already taken.
std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// An SQLite URI naming the file at `path`: absolute, with an empty authority ("file:///..."), and the
// characters a URI gives a meaning escaped, so a path starting with "//" is not read as a host.
std::string FileUri(const std::string& path, const char* query) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) absolute = path;
    std::string out = "file://";
    for (unsigned char c : absolute.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + query;
}

bool IsCorruptionCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// A FIFO, a device or a folder in place of the store would block or fail deep inside SQLite.
std::string NotARegularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    const char* what = S_ISFIFO(st.st_mode) ? "a FIFO" : S_ISDIR(st.st_mode) ? "a directory"
                       : S_ISSOCK(st.st_mode)                                 ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)           ? "a device"
                                                                              : "not a regular file";
    return what;
}

// Runs `sql`, returning SQLite's code (the statement's, not just the last one's).
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path) : _path(std::move(path)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Writes whatever is pending, even when a batch was never ended, and must come before the
    // connection closes.
    CommitPending();
    CloseDatabase();
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& directory) {
    const fs::path dir = directory.empty() ? fs::path(".") : fs::path(directory);
    SqliteKeyValueStoreFaults::InstallFromEnvironment();
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore((dir / FileName).string()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Error("prefs: cannot create the save directory " + dir.string() + ": " + ec.message() + "; " + NotKept);
        PlayerNotice::Post(NoticeNoSave);
        return store;
    }
    store->OpenDatabase();
    return store;
}

bool SqliteKeyValueStore::OpenDatabase() {
    if (const std::string what = NotARegularFile(_path); !what.empty()) {
        Log::Error("prefs: " + _path + " is " + what + ", not a save file; it is left alone and " + NotKept);
        PlayerNotice::Post(NoticeNoSave);
        return false;
    }
    // The rows of a file set aside, carried into the fresh store of the second attempt.
    SqlitePrefsRows::Rows carried;
    bool salvaging = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
            CloseDatabase();
            return LoadReadOnly(reason);
        }
        // SQLite opens a write-protected file for reading only, and would then refuse every commit.
        if (sqlite3_db_readonly(_db, "main") == 1) {
            CloseDatabase();
            return LoadReadOnly("the file is write-protected");
        }
        sqlite3_busy_timeout(_db, 250);
        auto [result, reason] = CheckFile();
        if (result == OpenResult::Ok) {
            char* error = nullptr;
            if (sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &error) != SQLITE_OK || !PrepareSchemaAndLoad()) {
                result = IsCorruptionCode(sqlite3_errcode(_db)) ? OpenResult::Unusable : OpenResult::Failed;
                reason = error ? error : sqlite3_errmsg(_db);
            }
            sqlite3_free(error);
        }
        if (result == OpenResult::Ok) {
            if (salvaging) CarryOver(carried);
            return true;
        }
        if (result == OpenResult::Unusable && attempt == 0) {
            carried = SqlitePrefsRows::ReadAll(_db);
            CloseDatabase();
            _values.clear();
            _odd.clear();
            if (!MoveAsideCorrupt(reason, carried.size())) {
                for (const auto& [key, value] : carried.values) _values.emplace(key, value);
                PlayerNotice::Post(NoticeNoSave);
                return false;
            }
            salvaging = true;
            continue;
        }
        CloseDatabase();
        _values.clear();
        _odd.clear();
        if (result == OpenResult::Failed) return LoadReadOnly(reason);
        Log::Error("prefs: cannot use " + _path + ": " + reason + "; " + NotKept);
        for (const auto& [key, value] : carried.values) _values.emplace(key, value);
        PlayerNotice::Post(NoticeNoSave);
        return false;
    }
    return false;
}

void SqliteKeyValueStore::CarryOver(SqlitePrefsRows::Rows& rows) {
    _salvaged = rows.size();
    PlayerNotice::Post(rows.empty() ? NoticeUnreadable : NoticeRecovered);
    if (rows.empty()) return;
    // One transaction: the fresh file holds all of the rows read, or (after a crash now) none, and the
    // damaged file is still beside it to salvage again.
    bool ok = Exec(_db, "BEGIN IMMEDIATE") == SQLITE_OK;
    for (const auto& [key, value] : rows.values) {
        if (!ok) break;
        _values.insert_or_assign(key, value);
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(_upsert, 2, value);
        ok = sqlite3_step(_upsert) == SQLITE_DONE;
        sqlite3_reset(_upsert);
        sqlite3_clear_bindings(_upsert);
    }
    // Values of another type are kept as they were, to be looked at or converted by hand.
    for (const SqlitePrefsRows::RawRow& row : rows.odd) {
        if (!ok) break;
        _odd.insert_or_assign(row.key, row.shown);
        sqlite3_bind_text(_upsert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_value(_upsert, 2, row.value);
        ok = sqlite3_step(_upsert) == SQLITE_DONE;
        sqlite3_reset(_upsert);
        sqlite3_clear_bindings(_upsert);
    }
    if (ok && Exec(_db, "COMMIT") == SQLITE_OK) return;
    // The rows are in memory; written at the next commit.
    Exec(_db, "ROLLBACK");
    for (const auto& [key, value] : rows.values) {
        _values.insert_or_assign(key, value);
        _pending.insert_or_assign(key, value);
    }
    _dirty = true;
    LogWriteFailure("write the values read from the damaged file", sqlite3_errcode(_db));
}

bool SqliteKeyValueStore::LoadReadOnly(const std::string& reason) {
    // A save that cannot be written (a read-only folder or file) still holds the player's progress:
    // play goes on from it, in memory. Plain read-only first; `immutable` for a folder where not even
    // the shared-memory file of the journal can be made.
    std::error_code ec;
    if (fs::exists(_path, ec)) {
        for (const char* mode : {"?mode=ro", "?immutable=1"}) {
            const std::string uri = FileUri(_path, mode);
            _readOnly = sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                        PrepareSchemaAndLoad(false);
            CloseDatabase();
            if (_readOnly) break;
            _values.clear();
            _odd.clear();
        }
    }
    Log::Error("prefs: cannot write " + _path + " (" + reason + "); " +
               (_readOnly ? "playing on with the saved progress, but nothing from this run will be kept" : NotKept));
    PlayerNotice::Post(_readOnly ? NoticeReadOnly : NoticeNoSave);
    return false;
}

std::pair<SqliteKeyValueStore::OpenResult, std::string> SqliteKeyValueStore::CheckFile() {
    // Read-only checks first, so that a file which is not ours is set aside exactly as it was found.
    auto failure = [this](int code) {
        return std::pair{IsCorruptionCode(code) ? OpenResult::Unusable : OpenResult::Failed, std::string(sqlite3_errmsg(_db))};
    };
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    if (code != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        return failure(code);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const std::string verdict = text ? text : "";
    sqlite3_finalize(stmt);
    if (verdict != "ok") {
        // The first lines of the report, on one line of the log.
        std::string shown = verdict.substr(0, 300);
        for (char& c : shown)
            if (c == '\n') c = ';';
        return {OpenResult::Unusable, "integrity check: " + shown};
    }

    code = sqlite3_prepare_v2(_db, "SELECT count(*), sum(type = 'table' AND name = 'prefs'), sum(type = 'trigger' AND tbl_name = 'prefs') FROM sqlite_schema",
                              -1, &stmt, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    if (code != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        return failure(code);
    }
    const int entries = sqlite3_column_int(stmt, 0);
    const bool hasPrefs = sqlite3_column_int(stmt, 1) > 0;
    const int triggers = sqlite3_column_int(stmt, 2);
    sqlite3_finalize(stmt);
    if (entries == 0) return {OpenResult::Ok, ""};  // a new store: the table is created next
    // Another program's database is never written into: it is set aside as it is.
    if (!hasPrefs) return {OpenResult::Unusable, "it is another program's database (it has no prefs table)"};
    // Our store makes no triggers; one can refuse any write we make later, a key at a time.
    if (triggers > 0) return {OpenResult::Unusable, "table prefs has triggers, which this game's store never makes"};
    // An existing prefs table must take our reads and writes; a different layout is not ours to change.
    for (const char* sql : {SelectSql, UpsertSql}) {
        if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return {OpenResult::Unusable, std::string("table prefs has another layout: ") + sqlite3_errmsg(_db)};
        sqlite3_finalize(stmt);
    }
    return ProbeWrite();
}

// A write and a delete in a transaction that is rolled back: a layout that accepts our statements
// but refuses their rows (an extra required column, a CHECK) shows it now, not at every commit.
std::pair<SqliteKeyValueStore::OpenResult, std::string> SqliteKeyValueStore::ProbeWrite() {
    int code = Exec(_db, "BEGIN IMMEDIATE");
    std::string reason;
    if (code == SQLITE_OK) {
        code = Exec(_db,
                    "INSERT INTO prefs(key, value) VALUES(char(1), 0) ON CONFLICT(key) DO UPDATE SET value = excluded.value;"
                    "INSERT INTO prefs(key, value) VALUES(char(1), 1) ON CONFLICT(key) DO UPDATE SET value = excluded.value;"
                    "DELETE FROM prefs WHERE key = char(1);");
        reason = sqlite3_errmsg(_db);
    } else {
        reason = sqlite3_errmsg(_db);
    }
    if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
    const int primary = code & 0xff;
    if (code == SQLITE_OK) return {OpenResult::Ok, ""};
    if (primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_ERROR)
        return {OpenResult::Unusable, "table prefs refuses this game's writes: " + reason};
    if (IsCorruptionCode(code)) return {OpenResult::Unusable, reason};
    // Locked, read-only, full: not the file's fault. The commits meet it and say so.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY) return {OpenResult::Failed, reason};
    return {OpenResult::Ok, ""};
}

bool SqliteKeyValueStore::PrepareSchemaAndLoad(bool writable) {
    if (writable) {
        if (sqlite3_exec(_db,
                         "PRAGMA synchronous=FULL;"
                         "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        if (sqlite3_prepare_v2(_db, UpsertSql, -1, &_upsert, nullptr) != SQLITE_OK) return false;
        if (sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr) != SQLITE_OK)
            return false;
    }

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db, SelectSql, -1, &select, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!key) continue;
        std::string name(key, sqlite3_column_bytes(select, 0));
        if (const std::optional<int> value = SqlitePrefsRows::StoredInt(select, 1)) {
            _values[std::move(name)] = *value;
            continue;
        }
        const std::string shown = SqlitePrefsRows::Describe(select, 1);
        Log::Warning("prefs: " + _path + ": the value of key '" + name + "' is " + shown +
                     ", not a 32-bit integer; it is ignored and left in the file");
        _odd[std::move(name)] = shown;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

void SqliteKeyValueStore::CloseDatabase() {
    // Statements go before their connection. Finalizing null does nothing, and the pointers are
    // reset, so calling this again is harmless.
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

bool SqliteKeyValueStore::MoveAsideCorrupt(const std::string& reason, size_t rowsRead) {
    const std::string base = _path + ".corrupt-" + UtcTimestamp();
    std::string target = base;
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(_path, target, ec);
    if (ec) {
        Log::Error("prefs: " + _path + " cannot be used (" + reason + ") and cannot be moved aside to " + target + ": " +
                   ec.message() + "; " + std::to_string(rowsRead) + " value(s) read from it are played on, but " + NotKept);
        return false;
    }
    // The journal belongs to the damaged file: keep it with it, so it is never replayed into the fresh store.
    std::error_code ignored;
    if (fs::exists(_path + "-wal")) fs::rename(_path + "-wal", target + "-wal", ignored);
    fs::remove(_path + "-shm", ignored);
    Log::Error("prefs: " + _path + " cannot be used (" + reason + "); moved it aside to " + target + " and " +
               (rowsRead ? "carried the " + std::to_string(rowsRead) + " value(s) it still holds into a fresh store"
                         : std::string("started a fresh store: nothing in it could be read")));
    return true;
}

void SqliteKeyValueStore::Flush() {
    if (!_db) return;
    // Writes a failed commit left pending are tried once more; an open batch stays whole.
    if (_batchDepth == 0) CommitPending();
    // TRUNCATE copies the log into the main file and then cuts the log to zero bytes.
    const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // A failure loses nothing: the values stay committed in the log, only not yet in the main file.
    if (rc != SQLITE_OK)
        Log::Warning("prefs: cannot move the write-ahead log into " + _path + ": " + sqlite3_errstr(rc) +
                     "; the values stay in its -wal file");
}

void SqliteKeyValueStore::SetBusyTimeout(int milliseconds) {
    if (_db) sqlite3_busy_timeout(_db, milliseconds);
}

// Reads memory only, so it also sees values that are still pending or whose commit failed.
int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    if (auto it = _values.find(key); it != _values.end())
        it->second = value;
    else
        _values.emplace(std::string(key), value);
    if (auto odd = _odd.find(key); odd != _odd.end()) {
        Log::Warning("prefs: " + _path + ": key '" + std::string(key) + "' held " + odd->second +
                     ", not a 32-bit integer; it is replaced by " + std::to_string(value));
        _odd.erase(odd);
    }
    EventStream::Emit("pref", {{"key", key}, {"value", value}});
    _pending.insert_or_assign(std::string(key), value);
    _dirty = true;
    if (_batchDepth == 0) CommitPending();
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
    if (auto odd = _odd.find(key); odd != _odd.end()) {
        Log::Warning("prefs: " + _path + ": key '" + std::string(key) + "', which held " + odd->second + ", is deleted");
        _odd.erase(odd);
    }
    _pending.insert_or_assign(std::string(key), std::nullopt);
    _dirty = true;
    if (_batchDepth == 0) CommitPending();
}

void SqliteKeyValueStore::EndBatch() {
    // A batch that wrote nothing does not retry a refused commit: a full disk is tried again when the
    // game saves something, not at every frame.
    if (_batchDepth > 0 && --_batchDepth == 0 && _dirty) CommitPending();
}

void SqliteKeyValueStore::CommitPending() {
    _dirty = false;
    if (!_db) {
        if (!_pending.empty()) _writtenInMemoryOnly = true;
        _pending.clear();
        return;
    }
    if (_pending.empty()) return;
    if (Exec(_db, "BEGIN IMMEDIATE") != SQLITE_OK) {
        LogWriteFailure(DescribePending(), sqlite3_errcode(_db));
        return;
    }
    if (WritePending() && Exec(_db, "COMMIT") == SQLITE_OK) {
        if (_lastCommitFailed) {
            Log::Info("prefs: " + _path + ": writing works again; every value is saved");
            PlayerNotice::Post(NoticeWritingAgain);
        }
        _lastCommitFailed = false;
        _pending.clear();
        return;
    }
    LogWriteFailure(DescribePending(), sqlite3_errcode(_db));
    Exec(_db, "ROLLBACK");
}

// "write Haptic=1", "delete Haptic", or the first few of a batch: "write PlayerMoney=150, Wagon_Bought_Wagon_2=1".
std::string SqliteKeyValueStore::DescribePending() const {
    constexpr size_t Shown = 4;
    std::string text;
    size_t n = 0;
    for (const auto& [key, value] : _pending) {
        // With six entries, four are listed, followed by " and 2 more".
        if (n++ == Shown) {
            text += " and " + std::to_string(_pending.size() - Shown) + " more";
            break;
        }
        text += (text.empty() ? "" : ", ") + key + (value ? "=" + std::to_string(*value) : "");
    }
    // A mixed batch is labelled "write"; its deletions are the keys shown without "=".
    const bool onlyDelete = _pending.size() == 1 && !_pending.begin()->second;
    return (onlyDelete ? "delete " : "write ") + text;
}

bool SqliteKeyValueStore::WritePending() {
    for (const auto& [key, value] : _pending) {
        sqlite3_stmt* stmt = value ? _upsert : _delete;
        // SQLITE_STATIC means SQLite does not copy the key. That holds because _pending is
        // unchanged until the statement has run and its bindings are cleared.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) sqlite3_bind_int(stmt, 2, *value);
        const int rc = sqlite3_step(stmt);
        // Reset after a failure as well, so the shared statement is ready for its next use; rc
        // already holds the outcome.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // Stops at the first failure; the caller rolls back, so no part of the batch is stored.
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

void SqliteKeyValueStore::LogWriteFailure(std::string_view what, int rc) {
    // Once per run of failures: the same writes are tried again at every later commit.
    if (_lastCommitFailed) return;
    _lastCommitFailed = true;
    Log::Error("prefs: cannot " + std::string(what) + " in " + _path + ": " + sqlite3_errmsg(_db) + " (" +
               sqlite3_errstr(rc) + "); the values are kept in memory and written again at the next commit");
    PlayerNotice::Post((rc & 0xff) == SQLITE_FULL ? NoticeDiskFull : NoticeWriteFailed);
}
