#include "platform/SqlitePrefsRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace SqlitePrefsRows {
namespace {
bool InRange(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// Valid UTF-8 without control characters: what the game and `prefs set` write.
bool CleanKey(const std::string& key) {
    for (size_t i = 0; i < key.size();) {
        const auto c = static_cast<unsigned char>(key[i]);
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > key.size() || (length == 1 && (c < 0x20 || c == 0x7f))) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(key[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

// Rows a salvage reads at most, over all its scans: a damaged tree can lead a cursor in circles, and
// no save holds anywhere near this many keys.
constexpr long MaxSteps = 1000000;

// The rows read so far, with the keys each row id was read under: the table and the key index each
// hold the key, and a damaged byte may have changed one of the two copies.
struct Reader {
    Rows& rows;
    long steps = 0;
    std::map<sqlite3_int64, std::vector<std::string>> keysOfRow;

    // Statements select key, value, rowid.
    void Keep(sqlite3_stmt* s) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!key) return;
        std::string name(key, sqlite3_column_bytes(s, 0));
        if (sqlite3_column_type(s, 2) != SQLITE_NULL) {  // a table without row ids has none to match
            auto& keys = keysOfRow[sqlite3_column_int64(s, 2)];
            if (std::find(keys.begin(), keys.end(), name) == keys.end()) keys.push_back(name);
        }
        if (rows.values.count(name)) return;
        for (const RawRow& r : rows.odd)
            if (r.key == name) return;
        if (const std::optional<int> v = StoredInt(s, 1)) rows.values.emplace(std::move(name), *v);
        else rows.odd.push_back({std::move(name), Describe(s, 1), sqlite3_value_dup(sqlite3_column_value(s, 1))});
    }

    // Steps `s` to its end, keeping each row; the last step's code. With `lastKey` (a walk in key
    // order) it stops, as at an error, when a key does not sort after the one before (a damaged index).
    int Drain(sqlite3_stmt* s, std::string* lastKey = nullptr) {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            if (++steps > MaxSteps) return SQLITE_CORRUPT;
            if (lastKey) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                if (!key) continue;
                std::string name(key, sqlite3_column_bytes(s, 0));
                if (name <= *lastKey) return SQLITE_CORRUPT;
                *lastKey = std::move(name);
            }
            Keep(s);
        }
        return rc;
    }

    // A row read under two keys, one of them garbled (a NUL where a lost byte was, broken UTF-8), keeps
    // only its clean keys.
    void DropGarbledCopies() {
        for (const auto& [row, keys] : keysOfRow) {
            if (keys.size() < 2 || std::none_of(keys.begin(), keys.end(), CleanKey)) continue;
            for (const std::string& key : keys) {
                if (CleanKey(key)) continue;
                rows.values.erase(key);
                for (auto it = rows.odd.begin(); it != rows.odd.end(); ++it)
                    if (it->key == key) {
                        sqlite3_value_free(it->value);
                        rows.odd.erase(it);
                        break;
                    }
            }
        }
    }
};

// The key after `after` in the key index (reads only the index), if that can be read.
std::optional<std::string> NextKey(sqlite3* db, const std::string& after) {
    sqlite3_stmt* s = nullptr;
    std::optional<std::string> next;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs WHERE key > ?1 ORDER BY key LIMIT 1", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, after.data(), static_cast<int>(after.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
            next.emplace(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
    }
    sqlite3_finalize(s);
    return next;
}
}  // namespace

std::optional<int> StoredInt(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(s, column);
        if (InRange(v)) return static_cast<int>(v);
        return std::nullopt;
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, column);
        if (std::isfinite(d) && d == std::trunc(d) && d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
        return std::nullopt;
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        const int bytes = sqlite3_column_bytes(s, column);
        long long v = 0;
        const auto [end, ec] = std::from_chars(text, text + bytes, v);
        if (bytes > 0 && ec == std::errc() && end == text + bytes && InRange(v)) return static_cast<int>(v);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::string Describe(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_column_int64(s, column));
    case SQLITE_FLOAT:
        return fmt::format("{}", sqlite3_column_double(s, column));
    case SQLITE_TEXT: {
        std::string text(reinterpret_cast<const char*>(sqlite3_column_text(s, column)), sqlite3_column_bytes(s, column));
        if (text.size() > 40) text = text.substr(0, 40) + "...";
        return "'" + text + "'";
    }
    case SQLITE_NULL:
        return "NULL";
    default:
        return fmt::format("a blob of {} bytes", sqlite3_column_bytes(s, column));
    }
}

Rows::Rows(Rows&& other) noexcept : values(std::move(other.values)), odd(std::move(other.odd)) { other.odd.clear(); }

Rows& Rows::operator=(Rows&& other) noexcept {
    if (this != &other) {
        for (RawRow& r : odd) sqlite3_value_free(r.value);
        values = std::move(other.values);
        odd = std::move(other.odd);
        other.odd.clear();
    }
    return *this;
}

Rows::~Rows() {
    for (RawRow& r : odd) sqlite3_value_free(r.value);
}

Rows ReadAll(sqlite3* db) {
    Rows rows;
    Reader reader{rows};
    sqlite3_stmt* s = nullptr;
    const char* rowid = "rowid";
    if (sqlite3_prepare_v2(db, "SELECT key, value, rowid FROM prefs", -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        s = nullptr;
        rowid = "NULL";
        if (sqlite3_prepare_v2(db, "SELECT key, value, NULL FROM prefs", -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            return rows;
        }
    }
    reader.Drain(s);
    sqlite3_finalize(s);

    // The scan may have stopped at a damaged page, or read a key that a damaged byte changed. Walk the
    // key index too, which holds each key a second time: from the start to the end, stepping over a
    // key whose row cannot be read.
    const std::string walk = fmt::format("SELECT key, value, {} FROM prefs WHERE key > ?1 ORDER BY key", rowid);
    if (sqlite3_prepare_v2(db, walk.c_str(), -1, &s, nullptr) == SQLITE_OK) {
        // Each pass starts after a key that sorts after every key before it, so the walk ends.
        std::string from;
        while (reader.steps < MaxSteps) {
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
            std::string last = from;
            const int code = reader.Drain(s, &last);
            if (code == SQLITE_DONE) break;
            const std::optional<std::string> next = NextKey(db, last);
            if (!next || *next <= last) break;
            from = *next;  // the row of `next` failed: go on after it
            ++reader.steps;
        }
    }
    sqlite3_finalize(s);
    // The empty key sorts first and `key > ''` leaves it out.
    const std::string empty = fmt::format("SELECT key, value, {} FROM prefs WHERE key = ''", rowid);
    if (sqlite3_prepare_v2(db, empty.c_str(), -1, &s, nullptr) == SQLITE_OK)
        reader.Drain(s);
    sqlite3_finalize(s);
    reader.DropGarbledCopies();
    return rows;
}
}  // namespace SqlitePrefsRows
