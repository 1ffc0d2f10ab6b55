#pragma once
// Reading the rows of a prefs table, also from a damaged file.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace SqlitePrefsRows {
// The stored value as a 32-bit integer when it converts without loss: an integer in range, a real
// with no fraction (3.0), or a text that is exactly such an integer ("42"). Otherwise nothing.
std::optional<int> StoredInt(sqlite3_stmt* statement, int column);
// How a stored value that does not convert is shown in messages: 'abc', 1.5, 99999999999, a blob.
std::string Describe(sqlite3_stmt* statement, int column);

// A row whose value is not a 32-bit integer: kept as it is (a copy SQLite owns), so a rebuilt store
// can hold it too.
struct RawRow {
    std::string key;
    std::string shown;
    sqlite3_value* value = nullptr;
};

struct Rows {
    std::map<std::string, int, std::less<>> values;
    std::vector<RawRow> odd;
    Rows() = default;
    Rows(Rows&& other) noexcept;
    Rows& operator=(Rows&& other) noexcept;
    ~Rows();
    bool empty() const { return values.empty() && odd.empty(); }
    size_t size() const { return values.size() + odd.size(); }
};

// Every row that can still be read from `db`'s prefs table: a plain scan, then a walk of the key index
// (which finds rows after a damaged page of the table, and keys whose copy in the table was damaged),
// stepping over keys whose row cannot be read.
Rows ReadAll(sqlite3* db);
}  // namespace SqlitePrefsRows
