/*
 * Checks a key-value store kept in one SQLite file, prefs.sqlite, through reopening, damage, a
 * full disk and a lock held by another connection. A typical test prepares a temporary directory,
 * works through one store and then opens another on the same directory to see what really reached
 * the disk. Damaged files are made by editing bytes or by raw SQL, and the outcome is read from
 * the store, the copy set aside, the log and the player notices. Notices outlive a single store,
 * so the tests that read them clear them first.
 */
#include "platform/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "platform/EventStream.h"
#include "platform/Log.h"
#include "platform/PlayerNotice.h"
#include "platform/SqliteKeyValueStoreFaults.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Only the prefix of a set-aside file's name is matched, so the rest of the name is free to vary.
std::vector<fs::path> CorruptCopies(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) found.push_back(entry.path());
    return found;
}

// Runs raw SQL on files prepared outside the store. ASSERT_EQ returns from this function only, so
// a failed statement fails the test while the caller goes on.
void Exec(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
}  // namespace

TEST(SqliteKeyValueStore, ValuesSurviveReopenWithAnyKeyText) {
    TempDir dir;
    // The keys would break a statement built by pasting text together: a quote that ends the
    // literal, a double quote with a backslash, letters outside ASCII and an empty key. INT_MIN
    // and INT_MAX are the ends of the value range.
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
        // The block ends this store's life, so the one opened after it must take its values from
        // the file and not from memory.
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
    // Comparing the whole map also catches leftovers, such as a row for the deleted key or one
    // created by deleting a key that was never there.
    EXPECT_EQ(reopened->All(), expected);
    EXPECT_EQ(reopened->GetInt("gone", -1), -1);
    EXPECT_FALSE(reopened->HasKey("gone"));
    EXPECT_EQ(reopened->GetInt("absent", 42), 42);
}

TEST(SqliteKeyValueStore, CreatesTheSaveDirectoryAndUsesWal) {
    TempDir dir;
    // None of the three folders exists yet, so Open has to create the whole path.
    const std::string nested = dir / "a/b/c";
    {
        auto store = SqliteKeyValueStore::Open(nested);
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("k", 1);
        EXPECT_EQ(store->Path(), (fs::path(nested) / "prefs.sqlite").string());
        // While the store is open its journal is a write-ahead log.
        sqlite3* db = nullptr;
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

namespace {
// A save of 2000 keys (many pages of table and of key index): key_with_a_long_name_<i> = i.
std::map<std::string, int> WriteBigSave(const std::string& file) {
    std::map<std::string, int> values;
    {
        auto store = SqliteKeyValueStore::Open(fs::path(file).parent_path().string());
        // One batch puts the 2000 writes into a single commit. The block then closes the store,
        // and SQLite moves the write-ahead log into the main file when the last connection closes,
        // so callers can edit the file's bytes directly.
        store->BeginBatch();
        for (int i = 0; i < 2000; ++i) {
            values["key_with_a_long_name_" + std::to_string(i)] = i;
            store->SetInt("key_with_a_long_name_" + std::to_string(i), i);
        }
        store->EndBatch();
    }
    return values;
}

// The page number of the key index's root.
int IndexRootPage(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    // The schema table records the page on which an index starts. SQLite numbers pages from 1, so
    // 0 is free to mean that no index was found.
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'prefs'", -1, &stmt, nullptr);
    const int page = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return page;
}

// Take gives out one text per call until none is left, so this empties the queue and a later call
// returns only notices shown since.
std::vector<std::string> TakeNotices() {
    std::vector<std::string> shown;
    while (auto text = PlayerNotice::Take()) shown.push_back(*text);
    return shown;
}

bool NoticeContains(const std::vector<std::string>& notices, std::string_view text) {
    for (const std::string& n : notices)
        if (n.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace

// Nothing in these files can be read as progress: each is set aside untouched and a fresh store starts.
TEST(SqliteKeyValueStore, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> damage;
    };
    const std::vector<Case> cases = {
        {"random bytes", [](const std::string& f) { TempDir::WriteAll(f, std::vector<unsigned char>(5000, 0xA7)); }},
        {"text file", [](const std::string& f) { TempDir::WriteAll(f, {'h', 'e', 'l', 'l', 'o', '\n'}); }},
        {"first page zeroed",
         [](const std::string& f) {
             WriteBigSave(f);
             auto bytes = TempDir::ReadAll(f);
             // Page 1 holds the file header and the schema. The rows on later pages are still
             // there, but nothing says which table they belong to, so the file counts as
             // unreadable.
             std::fill(bytes.begin(), bytes.begin() + 4096, 0);
             TempDir::WriteAll(f, bytes);
         }},
        {"foreign table layout",
         [](const std::string& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // The table has the expected name but neither a key nor a value column, so its
             // content cannot be taken for saved values.
             Exec(db, "CREATE TABLE prefs(name TEXT, amount REAL)");
             sqlite3_close(db);
         }},
        // Another program's database is never written into: no prefs table is added to it.
        {"foreign database",
         [](const std::string& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             Exec(db, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);");
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir / "prefs.sqlite";
        c.damage(file);
        // Read before Open touches the file, so that the copy set aside can be compared with it
        // byte for byte.
        const auto damagedBytes = TempDir::ReadAll(file);
        PlayerNotice::Clear();
        LogCapture log;
        {
            auto store = SqliteKeyValueStore::Open(dir.str());
            ASSERT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->All().empty());
            EXPECT_EQ(store->SalvagedRows(), 0u);
            // The replacement store must also keep what it is given: this value is read back
            // through another open at the end of the case.
            store->SetInt("fresh", 5);
        }
        const auto copies = CorruptCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(TempDir::ReadAll(copies[0].string()), damagedBytes);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing in it could be read"));
        // Comparing the whole list shows that the player is told exactly once.
        EXPECT_EQ(TakeNotices(), std::vector<std::string>{"YOUR SAVE FILE WAS DAMAGED\nNOTHING COULD BE READ: A NEW GAME STARTS"});
        EXPECT_EQ(SqliteKeyValueStore::Open(dir.str())->GetInt("fresh"), 5);
    }
}

// The rows of these files can still be read though the file cannot be used as it is: every row is
// carried into a fresh store, the file is kept beside it as it was, and the player is told.
TEST(SqliteKeyValueStore, ReadableRowsOfAnUnusableFileAreCarriedIntoAFreshStore) {
    struct Case {
        const char* name;
        // The damage function returns the rows that must survive it, so each case states its own
        // expected result.
        std::function<std::map<std::string, int>(const std::string& file)> damage;
    };
    // Pages count from 1, so page n begins at byte (n - 1) * 4096; page 3 begins at 8192. The size
    // is checked first because change writes through a bare pointer.
    auto pageOf = [](const std::string& f, int page, const std::function<void(unsigned char*)>& change) {
        auto bytes = TempDir::ReadAll(f);
        ASSERT_GE(bytes.size(), static_cast<size_t>(page) * 4096);
        change(bytes.data() + (page - 1) * 4096);
        TempDir::WriteAll(f, bytes);
    };
    auto customTable = [](const char* sql) {
        // The lambda keeps just the pointer, so sql must outlive the cases, as the string literals
        // passed below do.
        return [sql](const std::string& f) {
            sqlite3* db = nullptr;
            sqlite3_open(f.c_str(), &db);
            Exec(db, sql);
            Exec(db, "INSERT INTO prefs(key, value, owner) VALUES('PlayerMoney', 250, 'me'), ('CurrentScene', 3, 'me')");
            sqlite3_close(db);
            return std::map<std::string, int>{{"CurrentScene", 3}, {"PlayerMoney", 250}};
        };
    };
    const std::vector<Case> cases = {
        {"one byte cut off the end",
         [](const std::string& f) {
             auto values = WriteBigSave(f);
             // The last page is now incomplete and the length no longer a multiple of 4096, yet
             // all 2000 rows are expected back.
             fs::resize_file(f, fs::file_size(f) - 1);
             return values;
         }},
        {"a flipped byte in the index's root page",
         [&](const std::string& f) {
             auto values = WriteBigSave(f);
             // The first byte of a b-tree page gives its type, so the index can no longer be
             // walked. The rows live in the table's own pages and can be read without it.
             pageOf(f, IndexRootPage(f), [](unsigned char* page) { page[0] ^= 0xFF; });
             return values;
         }},
        {"the index's root page zeroed",
         [&](const std::string& f) {
             auto values = WriteBigSave(f);
             pageOf(f, IndexRootPage(f), [](unsigned char* page) { std::fill(page, page + 4096, 0); });
             return values;
         }},
        // The key index still has the key: the row comes back under it, not under the garbled copy.
        {"a key's bytes flipped in its row",
         [](const std::string& f) {
             auto values = WriteBigSave(f);
             auto bytes = TempDir::ReadAll(f);
             const std::string key = "key_with_a_long_name_1500";
             // The key's text stands both in its row and in the key index. at / 4096 * 4096 is the
             // start of the page holding the match, where 13 marks a table leaf: a match at byte
             // 10000 checks byte 8192. Only the row's copy is changed, and the search moves on by
             // one byte to find the next match.
             for (size_t at = 0; (at = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find(key, at)) !=
                                 std::string_view::npos;
                  ++at)
                 if (bytes[at / 4096 * 4096] == 13) bytes[at + 3] ^= 0xFF;  // in a page of rows, not of the index
             TempDir::WriteAll(f, bytes);
             return values;
         }},
        {"a table with one more required column",
         customTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, owner TEXT NOT NULL)")},
        {"a trigger that refuses writes",
         customTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, owner TEXT);"
                     "CREATE TRIGGER no_money BEFORE UPDATE ON prefs WHEN new.key = 'PlayerMoney' "
                     "BEGIN SELECT RAISE(ABORT, 'read only money'); END;")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir / "prefs.sqlite";
        const auto expected = c.damage(file);
        const auto damagedBytes = TempDir::ReadAll(file);
        PlayerNotice::Clear();
        LogCapture log;
        {
            auto store = SqliteKeyValueStore::Open(dir.str());
            ASSERT_TRUE(store->IsPersistent());
            EXPECT_EQ(store->All(), expected);
            EXPECT_EQ(store->SalvagedRows(), expected.size());
            // In the trigger case the old table would abort this update. The fresh store must
            // accept it, which shows that the rows were carried over without the trigger.
            store->SetInt("PlayerMoney", 7);
            EXPECT_FALSE(store->LastCommitFailed());
        }
        const auto copies = CorruptCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(TempDir::ReadAll(copies[0].string()), damagedBytes);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "carried the " + std::to_string(expected.size()) + " value(s)"));
        EXPECT_EQ(TakeNotices(), std::vector<std::string>{"YOUR SAVE FILE WAS DAMAGED\nWHAT COULD BE READ WAS RECOVERED"});
        auto reopened = expected;
        reopened["PlayerMoney"] = 7;
        // A separate capture for the next open, which must find a sound file and report no damage
        // a second time.
        LogCapture quiet;
        EXPECT_EQ(SqliteKeyValueStore::Open(dir.str())->All(), reopened);
        EXPECT_EQ(quiet.Count(LogLevel::Error), 0);
    }
}

// A lost page of rows: the rows on it are gone, those after it are still found through the key index.
TEST(SqliteKeyValueStore, RowsAroundALostPageAreKept) {
    TempDir dir;
    const std::string file = dir / "prefs.sqlite";
    const auto written = WriteBigSave(file);
    auto bytes = TempDir::ReadAll(file);
    std::vector<size_t> rowPages;  // table leaves (page type 13), page 1 (the schema) aside
    // page counts from 0 here, unlike SQLite's own numbering, so starting at 1 skips the schema
    // page.
    for (size_t page = 1; page * 4096 < bytes.size(); ++page)
        if (bytes[page * 4096] == 13) rowPages.push_back(page);
    // With five or more pages of similar fill, losing one costs about a fifth of the rows at most,
    // which stays clear of the lower bound of 2000 * 3 / 4 = 1500.
    ASSERT_GT(rowPages.size(), 4u);
    // A page from the middle has rows on both sides, so a reader that stopped at the damage would
    // keep about half and miss the bound.
    const size_t lost = rowPages[rowPages.size() / 2];
    std::fill(bytes.begin() + lost * 4096, bytes.begin() + (lost + 1) * 4096, 0);
    TempDir::WriteAll(file, bytes);

    PlayerNotice::Clear();
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(dir.str());
    const auto kept = store->All();
    EXPECT_GT(kept.size(), written.size() * 3 / 4);
    EXPECT_LT(kept.size(), written.size());
    EXPECT_TRUE(kept.count("key_with_a_long_name_1999")) << "rows after the lost page";
    // Salvage may lose rows but must not make any up: at throws for a key that was never written.
    for (const auto& [key, value] : kept) EXPECT_EQ(written.at(key), value) << key;
    EXPECT_TRUE(NoticeContains(TakeNotices(), "WHAT COULD BE READ WAS RECOVERED"));
}

TEST(SqliteKeyValueStore, SecondDamageTheSameSecondGetsItsOwnName) {
    TempDir dir;
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        // Both passes run within moments of each other, so a name built from the time alone could
        // repeat and one copy would replace the other. The bytes differ between the passes, 1 and
        // then 2.
        TempDir::WriteAll(dir / "prefs.sqlite", std::vector<unsigned char>(100, static_cast<unsigned char>(i + 1)));
        SqliteKeyValueStore::Open(dir.str());
    }
    EXPECT_EQ(CorruptCopies(dir).size(), 2u);
}

TEST(SqliteKeyValueStore, EmptyFileIsANewStoreNotDamage) {
    TempDir dir;
    // SQLite takes a file of zero bytes for an empty database, so there is nothing to set aside or
    // report.
    TempDir::WriteAll(dir / "prefs.sqlite", {});
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(dir.str());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(CorruptCopies(dir).empty());
}

TEST(SqliteKeyValueStore, ValuesOfAnotherTypeAreReadWhenTheyConvertWithoutLoss) {
    TempDir dir;
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
        // A column without a type keeps each value as it was written (another tool's save).
        Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL);"
                 "INSERT INTO prefs VALUES('good', 3), ('digits', '42'), ('negative digits', '-7'), ('whole', 250.0),"
                 "('text', 'abc'), ('huge', 99999999999), ('real', 1.5), ('huge digits', '99999999999'),"
                 "('spaced', ' 5'), ('blob', x'0102');");
        sqlite3_close(db);
    }
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(dir.str());
    // Whole numbers that fit in 32 bits are accepted, also as digits or as 250.0. 1.5 would lose
    // its fraction, 99999999999 is above INT_MAX and ' 5' has a leading space, so those rows are
    // left out with a warning.
    EXPECT_EQ(store->All(), (std::map<std::string, int>{{"digits", 42}, {"good", 3}, {"negative digits", -7}, {"whole", 250}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);  // text, huge, real, huge digits, spaced, blob
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'huge' is 99999999999, not a 32-bit integer"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'text' is 'abc'"));
    // The odd rows are left alone; a write that replaces one says what it held.
    store->SetInt("text", 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'text' held 'abc', not a 32-bit integer; it is replaced by 4"));
    store->DeleteKey("blob");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'blob', which held a blob of 2 bytes, is deleted"));
    LogCapture reopen;
    auto again = SqliteKeyValueStore::Open(dir.str());
    EXPECT_EQ(again->GetInt("text"), 4);
    // Of the six odd rows, 'text' now holds 4 and 'blob' is deleted, so 6 - 2 = 4 still warn. They
    // were not changed by being skipped.
    EXPECT_EQ(reopen.Count(LogLevel::Warning), 4);
}

TEST(SqliteKeyValueStore, FullDiskIsToldOnceAndRetriedAtCommitsOnly) {
    SqliteKeyValueStoreFaults::SetDiskFullAfter(0);  // the file layer that can fail, before the store opens
    TempDir dir;
    auto store = SqliteKeyValueStore::Open(dir.str());
    store->SetInt("PlayerMoney", 300);
    // A second store on the same directory sees committed data only, not what the first one still
    // holds in memory.
    auto onDisk = [&] { return SqliteKeyValueStore::Open(dir.str())->All(); };
    PlayerNotice::Clear();
    LogCapture log;

    // From here commits fail, until the call with 0 further down gives room again.
    SqliteKeyValueStoreFaults::SetDiskFullAfter(1);
    store->BeginBatch();
    store->SetInt("PlayerMoney", 150);
    store->SetInt("Wagon_Bought_Wagon_2", 1);
    store->EndBatch();
    EXPECT_TRUE(store->LastCommitFailed());
    // Reads return the new value although the commit failed, so the game goes on with the balance
    // it expects.
    EXPECT_EQ(store->GetInt("PlayerMoney"), 150);
    // This write fails as well, yet there is still one error and one notice: the failure is
    // reported when it begins, not for every write.
    store->SetInt("CurrentScene", 2);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "database or disk is full"));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"THE DISK IS FULL: NOTHING IS SAVED\nFREE SOME SPACE TO KEEP YOUR PROGRESS"});

    // Room again: frames that write nothing do not retry; the next write commits everything.
    SqliteKeyValueStoreFaults::SetDiskFullAfter(0);
    for (int frame = 0; frame < 3; ++frame) {
        store->BeginBatch();
        store->EndBatch();
    }
    EXPECT_TRUE(store->LastCommitFailed());
    // The file still has the 300 from before the failure; the batch and CurrentScene are waiting
    // in memory.
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"PlayerMoney", 300}}));
    // The first real write with room again carries the three held-back values along with its own,
    // so four keys reach the disk.
    store->SetInt("Haptic", 1);
    EXPECT_FALSE(store->LastCommitFailed());
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"CurrentScene", 2}, {"Haptic", 1}, {"PlayerMoney", 150}, {"Wagon_Bought_Wagon_2", 1}}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "writing works again"));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"SAVING WORKS AGAIN\nYOUR PROGRESS IS SAVED"});
}

// A FIFO, a device or a folder in place of the file would block or fail inside SQLite: it is left alone.
TEST(SqliteKeyValueStore, StoreThatIsNotARegularFileIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"fifo", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "is a FIFO"},
        {"directory", [](const std::string& f) { fs::create_directory(f); }, "is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir / "prefs.sqlite";
        c.make(file);
        PlayerNotice::Clear();
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(dir.str());
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, file + " " + c.what + ", not a save file"));
        EXPECT_TRUE(NoticeContains(TakeNotices(), "YOUR SAVE CANNOT BE OPENED"));
        // Values still work in memory for the session. Unlike a damaged file, the odd entry is not
        // renamed, so no copy appears.
        store->SetInt("k", 1);
        EXPECT_EQ(store->GetInt("k"), 1);
        EXPECT_TRUE(CorruptCopies(dir).empty());
    }
}

TEST(SqliteKeyValueStore, FailedWriteIsLoggedOnceAndWrittenAtTheNextCommit) {
    TempDir dir;
    auto store = SqliteKeyValueStore::Open(dir.str());
    // The lock taken below is held by this same test and would not clear by waiting, so a short
    // timeout lets the refused writes give up quickly.
    store->SetBusyTimeout(10);
    store->SetInt("before", 1);

    // Another process holds the write lock, as a full or locked disk would refuse the write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->Path().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing any data, so another
    // connection's writes are refused until the ROLLBACK.
    Exec(other, "BEGIN IMMEDIATE");
    LogCapture log;
    store->SetInt("during", 2);
    store->DeleteKey("before");
    EXPECT_EQ(store->GetInt("during"), 2);
    EXPECT_FALSE(store->HasKey("before"));
    // Both the write and the delete were refused, but the log names only the first.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write during=2 in " + store->Path() + ": database is locked"));
    Exec(other, "ROLLBACK");
    sqlite3_close(other);

    // The refused writes were kept: the next commit writes them with its own.
    store->SetInt("after", 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "writing works again"));
    const auto onDisk = SqliteKeyValueStore::Open(dir.str())->All();
    // The key 'before' is missing because the held-back delete was applied too, not just the
    // held-back write.
    EXPECT_EQ(onDisk, (std::map<std::string, int>{{"after", 3}, {"during", 2}}));
}

TEST(SqliteKeyValueStore, BatchReachesTheFileWhenTheOutermostBatchEnds) {
    TempDir dir;
    auto store = SqliteKeyValueStore::Open(dir.str());
    store->SetInt("PlayerMoney", 300);
    auto onDisk = [&] { return SqliteKeyValueStore::Open(dir.str())->All(); };

    store->BeginBatch();
    store->SetInt("PlayerMoney", 150);
    store->BeginBatch();
    store->SetInt("Wagon_Bought_Wagon_2", 1);
    // Ends the inner batch only, so nothing is committed yet: the file keeps its 300 until the
    // outer batch ends.
    store->EndBatch();
    store->DeleteKey("Haptic");
    EXPECT_EQ(store->GetInt("PlayerMoney"), 150);  // reads see the batch at once
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"PlayerMoney", 300}}));
    store->EndBatch();
    EXPECT_EQ(onDisk(), (std::map<std::string, int>{{"PlayerMoney", 150}, {"Wagon_Bought_Wagon_2", 1}}));

    // An unmatched end changes nothing, and writes after it commit at once again.
    store->EndBatch();
    // Had the extra end left a batch open, this value would stay in memory and at would throw for
    // the missing key.
    store->SetInt("CurrentScene", 2);
    EXPECT_EQ(onDisk().at("CurrentScene"), 2);
}

TEST(SqliteKeyValueStore, ClosingCommitsAnOpenBatch) {
    TempDir dir;
    {
        // The batch is never ended by hand; destroying the store at the end of the block has to
        // commit it.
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
    // A regular file stands where the parent folder should be, so the directory cannot be created
    // and the store keeps its values in memory.
    auto store = SqliteKeyValueStore::Open(dir / "file/sub");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot create the save directory"));
    store->SetInt("k", 9);
    EXPECT_EQ(store->GetInt("k"), 9);
}

TEST(SqliteKeyValueStore, EveryWriteIsRecordedInTheEventStream) {
    TempDir dir;
    const std::string events = dir / "events.jsonl";
    // The stream is opened and closed through static calls and is not passed to either store, so
    // both kinds of store report to the same file.
    ASSERT_TRUE(EventStream::Open(events));
    {
        auto store = SqliteKeyValueStore::Open(dir / "save");
        store->SetInt("PlayerMoney", 40);
        InMemoryKeyValueStore memory;
        memory.SetInt("Haptic", 1);
    }
    // Closed before the file is read, so that the events are complete on disk.
    EventStream::Close();
    std::ifstream in(events);
    // Lines of other types are skipped. One pref event comes from the SQLite store and one from
    // the in-memory store, in the order they were written.
    std::vector<nlohmann::json> prefs;
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line); j["type"] == "pref") prefs.push_back(j);
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0]["key"], "PlayerMoney");
    EXPECT_EQ(prefs[0]["value"], 40);
    EXPECT_EQ(prefs[1]["key"], "Haptic");
}
