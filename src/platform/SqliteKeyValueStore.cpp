/*
 * Keeps integer preferences in memory and mirrors their changes to an SQLite file. Opening loads
 * the table into _values, which then answers every read; a write changes _values first and is
 * noted in _pending, which CommitPending stores as one transaction once no batch is open. A
 * damaged file is moved aside for a fresh one, and a file that cannot be written is only read. A
 * null _db marks the store as memory only, and the public methods keep working in that state.
 */
#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/EventStream.h"
#include "platform/Log.h"
#include "platform/SqliteKeyValueStoreFaults.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* SelectSql = "SELECT key, value FROM prefs";
constexpr const char* UpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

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

// A file path as the path of an SQLite URI: the characters a URI gives a meaning are escaped.
std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        // Unescaped, a '?' would start the URI's parameters and a '#' its fragment: "a?b" becomes
        // "a%3fb". '%' is escaped too, or "%41" in a real name would be decoded.
        if (c == '%' || c == '?' || c == '#') out += c == '%' ? "%25" : c == '?' ? "%3f" : "%23";
        else out += c;
    }
    return out;
}

bool IsCorruptionCode(int rc) {
    // Extended result codes keep the primary code in their low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}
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
        Log::Error("prefs: cannot create the save directory " + dir.string() + ": " + ec.message() +
                   "; progress is kept in memory only and will not be saved");
        // The caller gets a store even on failure; with _db null it works from memory.
        return store;
    }
    // The result can be ignored, because a failed open has already been logged and leaves a usable
    // memory-only store.
    store->OpenDatabase();
    return store;
}

bool SqliteKeyValueStore::OpenDatabase() {
    // Two attempts: the second one runs on a fresh file after a damaged one was moved aside.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite usually hands back a connection even when opening fails. Its message must be
            // read before CloseDatabase releases it.
            const std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
            CloseDatabase();
            return LoadReadOnly(reason);
        }
        // Waits up to 250 ms for another connection's lock before a call gives up as busy.
        sqlite3_busy_timeout(_db, 250);
        auto [result, reason] = CheckFile();
        if (result == OpenResult::Ok) {
            char* error = nullptr;
            if (sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &error) != SQLITE_OK ||
                !PrepareSchemaAndLoad()) {
                result = IsCorruptionCode(sqlite3_errcode(_db)) ? OpenResult::Corrupt : OpenResult::Failed;
                // Only sqlite3_exec fills error; when PrepareSchemaAndLoad fails it is null and
                // the connection holds the message.
                reason = error ? error : sqlite3_errmsg(_db);
            }
            sqlite3_free(error);
        }
        if (result == OpenResult::Ok) return true;
        CloseDatabase();
        // A load that failed midway may have left some values behind.
        _values.clear();
        // Only damage justifies a fresh file, and only once. A lock or a permission problem counts
        // as Failed and leaves the file where it is.
        if (result == OpenResult::Corrupt && attempt == 0) {
            if (!MoveAsideCorrupt(reason)) return false;
            continue;
        }
        if (result == OpenResult::Failed) return LoadReadOnly(reason);
        Log::Error("prefs: cannot use " + _path + ": " + reason + "; progress is kept in memory only and will not be saved");
        return false;
    }
    return false;
}

bool SqliteKeyValueStore::LoadReadOnly(const std::string& reason) {
    // A save that cannot be written (a read-only folder or file) still holds the player's progress:
    // play goes on from it, in memory. Plain read-only first; `immutable` for a folder where not even
    // the shared-memory file of the journal can be made.
    std::error_code ec;
    if (fs::exists(_path, ec)) {
        for (const char* mode : {"?mode=ro", "?immutable=1"}) {
            const std::string uri = "file:" + UriPath(_path) + mode;
            // SQLite may open a file without reading it, so only a completed load proves that the
            // mode works.
            _readOnly = sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                        PrepareSchemaAndLoad(false);
            // Closed even after success: with _db null, later writes stay in memory and
            // CommitPending discards its list.
            CloseDatabase();
            if (_readOnly) break;
            _values.clear();
        }
    }
    Log::Error("prefs: cannot write " + _path + " (" + reason + "); " +
               (_readOnly ? "playing on with the saved progress, but nothing from this run will be kept"
                          : "progress is kept in memory only and will not be saved"));
    // False means that nothing can be written, even when the saved values were loaded.
    return false;
}

std::pair<SqliteKeyValueStore::OpenResult, std::string> SqliteKeyValueStore::CheckFile() {
    // Read-only checks first, so that a file which is not ours is set aside exactly as it was found.
    auto failure = [this](int code) {
        return std::pair{IsCorruptionCode(code) ? OpenResult::Corrupt : OpenResult::Failed, std::string(sqlite3_errmsg(_db))};
    };
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    if (code != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        return failure(code);
    }
    // The text belongs to the statement, so it is copied before the statement is finalized.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const std::string verdict = text ? text : "";
    sqlite3_finalize(stmt);
    // A healthy file yields the single row "ok"; otherwise the first row describes a problem and
    // serves as the reason.
    if (verdict != "ok") return {OpenResult::Corrupt, "integrity check: " + verdict};

    code = sqlite3_prepare_v2(_db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1, &stmt,
                              nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (code == SQLITE_DONE) return {OpenResult::Ok, ""};  // a new store: the table is created next
    if (code != SQLITE_ROW) return failure(code);
    // An existing prefs table must take our reads and writes; a different layout is not ours to change.
    for (const char* sql : {SelectSql, UpsertSql}) {
        // Preparing compiles the SQL against the table without running it. A missing column fails
        // here, and so does a key column without a unique constraint, which ON CONFLICT(key)
        // needs.
        if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return {OpenResult::Corrupt, std::string("table prefs has another layout: ") + sqlite3_errmsg(_db)};
        sqlite3_finalize(stmt);
    }
    return {OpenResult::Ok, ""};
}

// With writable false nothing is created and both write statements stay null. If a step fails, the
// caller must call CloseDatabase, which also releases statements already prepared.
bool SqliteKeyValueStore::PrepareSchemaAndLoad(bool writable) {
    if (writable) {
        // In WAL mode, FULL syncs the log at each commit, so a finished commit survives a power
        // loss.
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
        // Asked for after the text, so that it counts the bytes of the text form.
        const int keyBytes = sqlite3_column_bytes(select, 0);
        const sqlite3_int64 value = sqlite3_column_int64(select, 1);
        // SQLite allows NULL in a TEXT primary key; such a row has no usable name.
        if (!key) continue;
        // A value such as 3000000000 is beyond INT_MAX and is skipped, where a plain cast would
        // change it.
        if (sqlite3_column_type(select, 1) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
            Log::Warning("prefs: " + _path + ": the value of key '" + std::string(key, keyBytes) +
                         "' is not a 32-bit integer; it is ignored");
            continue;
        }
        _values[std::string(key, keyBytes)] = static_cast<int>(value);
    }
    sqlite3_finalize(select);
    // Any other code means the read broke off, so the values may be incomplete and the caller
    // drops them.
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

bool SqliteKeyValueStore::MoveAsideCorrupt(const std::string& reason) {
    const std::string base = _path + ".corrupt-" + UtcTimestamp();
    std::string target = base;
    // A name already taken gets "-2", then "-3", and so on, so an earlier damaged copy is not
    // overwritten.
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(_path, target, ec);
    if (ec) {
        Log::Error("prefs: " + _path + " is damaged (" + reason + ") and cannot be moved aside to " + target + ": " +
                   ec.message() + "; progress is kept in memory only and will not be saved");
        return false;
    }
    // The journal belongs to the damaged file: keep it with it, so it is never replayed into the fresh store.
    std::error_code ignored;
    if (fs::exists(_path + "-wal")) fs::rename(_path + "-wal", target + "-wal", ignored);
    // The -shm file is only an index into the log, which SQLite can rebuild, so it need not be
    // kept.
    fs::remove(_path + "-shm", ignored);
    Log::Error("prefs: " + _path + " is damaged (" + reason + "); moved it aside to " + target +
               " and started a fresh store");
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
    EventStream::Emit("pref", {{"key", key}, {"value", value}});
    // Only the last change per key is kept: 100 and then 150 within a batch writes just 150.
    _pending.insert_or_assign(std::string(key), value);
    if (_batchDepth == 0) CommitPending();
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
    // An empty optional stands for a deletion and replaces a pending write of the same key. It is
    // noted even when the key is not in memory.
    _pending.insert_or_assign(std::string(key), std::nullopt);
    if (_batchDepth == 0) CommitPending();
}

void SqliteKeyValueStore::EndBatch() {
    // Only the outermost end commits, and a call without an open batch does nothing.
    if (_batchDepth > 0 && --_batchDepth == 0) CommitPending();
}

void SqliteKeyValueStore::CommitPending() {
    if (!_db) {
        // There is nowhere to write, so the list would only grow.
        _pending.clear();
        return;
    }
    if (_pending.empty()) return;
    // IMMEDIATE takes the write lock at once, so a busy database shows up here and not halfway
    // through the writes.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        LogWriteFailure(DescribePending(), sqlite3_errcode(_db));
        return;
    }
    if (WritePending() && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (_lastCommitFailed) Log::Info("prefs: " + _path + ": writing works again; every value is saved");
        _lastCommitFailed = false;
        // Cleared only after COMMIT succeeded; on every failure path with an open database the
        // list stays for the next attempt.
        _pending.clear();
        return;
    }
    // Logged before the rollback, which would replace the connection's error message.
    LogWriteFailure(DescribePending(), sqlite3_errcode(_db));
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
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
    // The next successful commit clears this and logs the recovery.
    _lastCommitFailed = true;
    Log::Error("prefs: cannot " + std::string(what) + " in " + _path + ": " + sqlite3_errmsg(_db) + " (" +
               sqlite3_errstr(rc) + "); the values are kept in memory and written again at the next commit");
}
