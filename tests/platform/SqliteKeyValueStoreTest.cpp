/*
 * Runs the SQLite-backed store of integer values against real files in a temporary directory. The
 * usual pattern is to write through one store and read through another opened on the same
 * directory, so that the values checked have passed through the file and not just through memory.
 * Other tests prepare the file by hand, with raw bytes or the sqlite3 API, and let the store open
 * it afterwards. A log capture, started before that open, shows what the store reported about the
 * file it found.
 */
#include "platform/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>

#include "platform/EventStream.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Lists the files that were set aside, in whatever order the directory iterator gives them, so
// callers can rely on the count, or on the first entry when there is exactly one.
std::vector<fs::path> CorruptCopies(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) found.push_back(entry.path());
    return found;
}

// Runs one or more SQL statements. ASSERT_EQ inside a helper returns from the helper only, so on
// an error the calling test is marked as failed but carries on.
void Exec(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
}  // namespace

TEST(SqliteKeyValueStore, ValuesSurviveReopenWithAnyKeyText) {
    TempDir dir;
    // Keys with quotes and SQL text come back unchanged only if they are bound or escaped, not
    // pasted into a statement. INT_MIN and INT_MAX are the ends of the value range.
    const std::map<std::string, int> values = {
        {"PlayerMoney", 120},
        {"Wagon_Bought_Wagon_2", 1},
        {"negative", -30},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"x'); DROP TABLE prefs; --", 7},
        {"quote\"and\\slash", 8},
        {"Ünïcødé ключ", 9},
        {"", 10},
    };
    {
        auto store = SqliteKeyValueStore::Open(dir.str());
        ASSERT_TRUE(store->IsPersistent());
        for (const auto& [k, v] : values) store->SetInt(k, v);
        store->SetInt("PlayerMoney", 150);  // overwrite
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->DeleteKey("never-there");
    }
    auto reopened = SqliteKeyValueStore::Open(dir.str());
    auto expected = values;
    expected["PlayerMoney"] = 150;
    EXPECT_EQ(reopened->All(), expected);
    EXPECT_EQ(reopened->GetInt("gone", -1), -1);
    EXPECT_FALSE(reopened->HasKey("gone"));
    EXPECT_EQ(reopened->GetInt("absent", 42), 42);
}

TEST(SqliteKeyValueStore, CreatesTheSaveDirectoryAndUsesWal) {
    TempDir dir;
    const std::string nested = dir / "a/b/c";
    {
        auto store = SqliteKeyValueStore::Open(nested);
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("k", 1);
        EXPECT_EQ(store->Path(), (fs::path(nested) / "prefs.sqlite").string());
        // While the store is open its journal is a write-ahead log.
        sqlite3* db = nullptr;
        // A second, independent connection asks the database itself, so the check does not rest on
        // anything the store reports.
        ASSERT_EQ(sqlite3_open(store->Path().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    EXPECT_TRUE(fs::exists(fs::path(nested) / "prefs.sqlite"));
}

// Each case damages the file in its own way; the store must set it aside untouched and start fresh.
TEST(SqliteKeyValueStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> damage;
    };
    const std::vector<Case> cases = {
        {"random bytes", [](const std::string& f) { TempDir::WriteAll(f, std::vector<unsigned char>(5000, 0xA7)); }},
        {"text file", [](const std::string& f) { TempDir::WriteAll(f, {'h', 'e', 'l', 'l', 'o', '\n'}); }},
        {"truncated database",
         [](const std::string& f) {
             {
                 // A real store is filled first, with enough rows to need many pages. The inner
                 // scope closes it, so no open connection works on the file while it is cut.
                 auto store = SqliteKeyValueStore::Open(fs::path(f).parent_path().string());
                 for (int i = 0; i < 2000; ++i) store->SetInt("key_with_a_long_name_" + std::to_string(i), i);
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"damaged pages",
         [](const std::string& f) {
             {
                 auto store = SqliteKeyValueStore::Open(fs::path(f).parent_path().string());
                 for (int i = 0; i < 2000; ++i) store->SetInt("key_with_a_long_name_" + std::to_string(i), i);
             }
             auto bytes = TempDir::ReadAll(f);
             // The first 4112 bytes stay as they are, so the SQLite header is still readable and
             // the damage shows only further in. XOR with a non-zero value changes every byte it
             // touches.
             for (size_t i = 4096 + 16; i < bytes.size(); i += 97) bytes[i] ^= 0x5C;
             TempDir::WriteAll(f, bytes);
         }},
        {"foreign table layout",
         [](const std::string& f) {
             // This is a sound SQLite database whose prefs table merely has other columns, name
             // and amount instead of key and value. It must be handled like a damaged file.
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             Exec(db, "CREATE TABLE prefs(name TEXT, amount REAL)");
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir / "prefs.sqlite";
        c.damage(file);
        // Read before the store opens the file, so the comparison with the copy also catches a
        // store that wrote to the file before moving it.
        const auto damagedBytes = TempDir::ReadAll(file);
        LogCapture log;
        {
            auto store = SqliteKeyValueStore::Open(dir.str());
            ASSERT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->All().empty());
            store->SetInt("fresh", 5);
        }
        const auto copies = CorruptCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(TempDir::ReadAll(copies[0].string()), damagedBytes);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].string()));
        EXPECT_EQ(SqliteKeyValueStore::Open(dir.str())->GetInt("fresh"), 5);
    }
}

TEST(SqliteKeyValueStore, SecondDamageTheSameSecondGetsItsOwnName) {
    TempDir dir;
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        // Each round writes different bytes, 1 and then 2, over whatever the previous round left.
        // The store returned by Open is a temporary that closes at the end of its statement, so it
        // no longer holds the file when the next round writes.
        TempDir::WriteAll(dir / "prefs.sqlite", std::vector<unsigned char>(100, static_cast<unsigned char>(i + 1)));
        SqliteKeyValueStore::Open(dir.str());
    }
    // If the second move had reused the first name, one copy would have replaced the other and the
    // count would be 1.
    EXPECT_EQ(CorruptCopies(dir).size(), 2u);
}

TEST(SqliteKeyValueStore, EmptyFileIsANewStoreNotDamage) {
    TempDir dir;
    TempDir::WriteAll(dir / "prefs.sqlite", {});
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(dir.str());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(CorruptCopies(dir).empty());
}

TEST(SqliteKeyValueStore, RowsThatAreNotIntegersAreSkippedWithAWarning) {
    TempDir dir;
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
        // SQLite keeps values that do not fit the declared type: 'abc' stays text and 1.5 stays a
        // real. 99999999999 is an integer but exceeds INT_MAX, 2147483647. That makes three
        // skipped rows and three warnings.
        Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                 "INSERT INTO prefs VALUES('good', 3), ('text', 'abc'), ('huge', 99999999999), ('real', 1.5);");
        sqlite3_close(db);
    }
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(dir.str());
    EXPECT_EQ(store->All(), (std::map<std::string, int>{{"good", 3}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'huge'"));
    // The odd rows are left alone, and can be overwritten.
    store->SetInt("text", 4);
    EXPECT_EQ(SqliteKeyValueStore::Open(dir.str())->GetInt("text"), 4);
}

TEST(SqliteKeyValueStore, FailedWriteIsLoggedOnceAndWrittenAtTheNextCommit) {
    TempDir dir;
    auto store = SqliteKeyValueStore::Open(dir.str());
    store->SetBusyTimeout(10);
    store->SetInt("before", 1);

    // Another process holds the write lock, as a full or locked disk would refuse the write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->Path().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, and holds it until
    // the ROLLBACK.
    Exec(other, "BEGIN IMMEDIATE");
    LogCapture log;
    store->SetInt("during", 2);
    store->DeleteKey("before");
    EXPECT_EQ(store->GetInt("during"), 2);
    EXPECT_FALSE(store->HasKey("before"));
    // Both the write and the delete were refused, yet only the first refusal is logged; the reads
    // above already show both changes.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write during=2 in " + store->Path() + ": database is locked"));
    Exec(other, "ROLLBACK");
    sqlite3_close(other);

    // The refused writes were kept: the next commit writes them with its own.
    store->SetInt("after", 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "writing works again"));
    const auto onDisk = SqliteKeyValueStore::Open(dir.str())->All();
    // "before" is absent because its refused delete was caught up too, not just the refused write.
    EXPECT_EQ(onDisk, (std::map<std::string, int>{{"after", 3}, {"during", 2}}));
}

TEST(SqliteKeyValueStore, BatchReachesTheFileWhenTheOutermostBatchEnds) {
    TempDir dir;
    auto store = SqliteKeyValueStore::Open(dir.str());
    store->SetInt("PlayerMoney", 300);
    // Each call opens a separate store, so it sees only what has been committed, not what the
    // first store holds in memory.
    auto onDisk = [&] { return SqliteKeyValueStore::Open(dir.str())->All(); };

    store->BeginBatch();
    store->SetInt("PlayerMoney", 150);
    store->BeginBatch();
    store->SetInt("Wagon_Bought_Wagon_2", 1);
    // This ends the inner batch only. The outer one is still open, so the file must keep 300 until
    // the next EndBatch.
    store->EndBatch();
    store->DeleteKey("Haptic");
    EXPECT_EQ(store->GetInt("PlayerMoney"), 150);  // reads see the batch at once
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"PlayerMoney", 300}}));
    store->EndBatch();
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"PlayerMoney", 150}, {"Wagon_Bought_Wagon_2", 1}}));

    // An unmatched end changes nothing, and writes after it commit at once again.
    store->EndBatch();
    // If the extra EndBatch had upset the nesting, this write would be held back and at() would
    // throw for the missing key.
    store->SetInt("CurrentScene", 2);
    EXPECT_EQ(onDisk().at("CurrentScene"), 2);
}

TEST(SqliteKeyValueStore, ClosingCommitsAnOpenBatch) {
    TempDir dir;
    {
        auto store = SqliteKeyValueStore::Open(dir.str());
        store->BeginBatch();
        store->SetInt("PlayerMoney", 40);
    }
    EXPECT_EQ(SqliteKeyValueStore::Open(dir.str())->GetInt("PlayerMoney"), 40);
}

TEST(SqliteKeyValueStore, UnusableDirectoryFallsBackToMemory) {
    TempDir dir;
    TempDir::WriteAll(dir / "file", {'x'});
    LogCapture log;
    // The parent of "sub" is a regular file, so the directory cannot be created, whatever the
    // permissions are.
    auto store = SqliteKeyValueStore::Open(dir / "file/sub");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot create the save directory"));
    store->SetInt("k", 9);
    EXPECT_EQ(store->GetInt("k"), 9);
}

TEST(SqliteKeyValueStore, EveryWriteIsRecordedInTheEventStream) {
    TempDir dir;
    const std::string events = dir / "events.jsonl";
    ASSERT_TRUE(EventStream::Open(events));
    {
        auto store = SqliteKeyValueStore::Open(dir / "save");
        store->SetInt("PlayerMoney", 40);
        InMemoryKeyValueStore memory;
        memory.SetInt("Haptic", 1);
    }
    // The stream is closed before the file is read, so that both events are in it.
    EventStream::Close();
    std::ifstream in(events);
    std::vector<nlohmann::json> prefs;
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line); j["type"] == "pref") prefs.push_back(j);
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0]["key"], "PlayerMoney");
    EXPECT_EQ(prefs[0]["value"], 40);
    EXPECT_EQ(prefs[1]["key"], "Haptic");
}
