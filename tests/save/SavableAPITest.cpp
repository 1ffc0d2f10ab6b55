/*
 * Tests the binary store from its getters and setters down to the bytes it writes. A store loads
 * its file when it is built, keeps the values in memory and lets a background thread write changes
 * out; tests poll for that write with Eventually, or force one with WriteFile or Dispose. Most use
 * the in-memory files and parse the written bytes, one goes through a real directory. The file
 * interface is declared before the store because the store may still write to it while being
 * destroyed.
 */
#include "save/SavableAPI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "MemoryFileInterface.h"
#include "platform/Log.h"
#include "save/DataSourceFormat.h"
#include "save/DotNetReadFileInterface.h"
#include "support/TempDir.h"

namespace {
const std::string Path = "/saves/framework.bin";

DataSource Parse(const std::vector<uint8_t>& bytes) {
    DataSource d;
    DataSourceFormat::Read(bytes, d);
    return d;
}

// Waits (up to two seconds) for the writer to catch up.
template <class Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One more check after the final sleep, so a change that lands during it still counts.
    return condition();
}
}  // namespace

TEST(SavableAPI, NewStoreKeepsReadDefaultsAndWritesThem) {
    MemoryFileInterface files;
    SavableAPI store({Path}, files);
    EXPECT_EQ(store.GetInt(1, 7), 7);
    EXPECT_EQ(store.GetInt(1, 9), 7) << "the first default was stored";
    EXPECT_EQ(store.SavedTimes(), 0u) << "reads do not count as changes";
    // This counted change brings on the write, and the default kept by the earlier read goes out
    // with it: id 1 with 7, id 2 with 1.
    store.SaveInt(2, 1);
    ASSERT_TRUE(Eventually([&] { return files.Writes() > 0; }));
    const DataSource written = Parse(files.ReadBytes(Path));
    EXPECT_EQ(written.IntIds, (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(written.Ints, (std::vector<int32_t>{7, 1}));
}

TEST(SavableAPI, KindsHaveTheirOwnIds) {
    MemoryFileInterface files;
    SavableAPI store({Path}, files);
    store.SaveInt(3, 10);
    store.SaveString(3, "x");
    store.SaveFloat(3, 1.5f);
    store.SaveVector3(3, Vec3(1, 2, 3));
    // Saving an id again replaces its value, so CountInts stays 1 although SavedTimes goes up.
    store.SaveInt(3, 11);
    EXPECT_EQ(store.GetInt(3, 0), 11);
    EXPECT_EQ(store.GetString(3, ""), "x");
    EXPECT_EQ(store.GetFloat(3, 0), 1.5);
    EXPECT_EQ(store.GetVector(3), Vec3(1, 2, 3));
    // Reading an absent vector stores a zero one under id 4, which is why CountVector3 is 2 below.
    EXPECT_EQ(store.GetVector(4), Vec3(0));
    const DataSource d = store.GetDataSource();
    EXPECT_EQ(d.CountInts, 1);
    EXPECT_EQ(d.CountString, 1);
    EXPECT_EQ(d.CountFloat, 1);
    EXPECT_EQ(d.CountVector3, 2);
    EXPECT_EQ(store.GetAllIdsOfString(), std::vector<uint16_t>{3});
    // Four first saves and one overwrite; the reads, even the one that stored a vector, add
    // nothing.
    EXPECT_EQ(store.SavedTimes(), 5u);
}

TEST(SavableAPI, EveryKindSurvivesAFileOnDisk) {
    TempDir dir;
    DotNetReadFileInterface files;
    const std::string path = dir / "framework.bin";
    {
        SavableAPI store({path}, files);
        store.SaveInt(5, 42);
        // These values would not survive a narrower type: 4000000000 is above the int32_t limit of
        // 2147483647, the long needs more than 32 bits and ~0ull sets all 64.
        store.SaveUInt(6, 4000000000u);
        store.SaveLong(7, -(1ll << 50));
        store.SaveULong(8, ~0ull);
        store.SaveFloat(9, 0.1f);
        store.SaveDouble(10, 0.1);
        store.SaveString(11, "Zürich ✓");
        store.SaveVector3(12, Vec3(-1.5f, 0, 1e9f));
        ASSERT_TRUE(store.Thread().WriteFile());
    }
    // The first store is gone by now, so these values can come only from the file.
    SavableAPI store({path}, files);
    EXPECT_EQ(store.GetInt(5, 0), 42);
    EXPECT_EQ(store.GetUInt(6, 0), 4000000000u);
    EXPECT_EQ(store.GetLong(7, 0), -(1ll << 50));
    EXPECT_EQ(store.GetULong(8, 0), ~0ull);
    // GetFloat is compared as a double, and 0.1f widened to double is not equal to 0.1, so the
    // expected value is widened the same way.
    EXPECT_EQ(store.GetFloat(9, 0), static_cast<double>(0.1f));
    EXPECT_EQ(store.GetDouble(10, 0), 0.1);
    EXPECT_EQ(store.GetString(11, ""), "Zürich ✓");
    EXPECT_EQ(store.GetVector(12), Vec3(-1.5f, 0, 1e9f));
    EXPECT_EQ(store.SavedTimes(), 0u);
    // Nothing else is left next to the file.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(SavableAPI, DeleteRemovesTheLastMatchAndAlwaysCounts) {
    MemoryFileInterface files;
    DataSource withDuplicates;
    // Id 4 appears at index 0 and index 2. Deleting it removes index 2 with its value 3, leaving
    // ids 4, 9 with values 1, 2.
    withDuplicates.IntIds = {4, 9, 4};
    withDuplicates.Ints = {1, 2, 3};
    withDuplicates.CountInts = 3;
    files.Put(Path, DataSourceFormat::Write(withDuplicates));
    SavableAPI store({Path}, files);
    store.DeleteInt(4);
    DataSource d = store.GetDataSource();
    EXPECT_EQ(d.IntIds, (std::vector<uint16_t>{4, 9}));
    EXPECT_EQ(d.Ints, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(d.CountInts, 2);
    EXPECT_EQ(store.SavedTimes(), 1u);
    store.DeleteInt(77);  // absent: only the counter moves, so one more write happens
    EXPECT_EQ(store.SavedTimes(), 2u);
    ASSERT_TRUE(Eventually([&] { return files.Writes() >= 1; }));
    store.Dispose();
}

TEST(SavableAPI, AutoSaveBatchesChangesRetriesFailuresAndStopsOnDispose) {
    MemoryFileInterface files;
    LogCapture log;
    SavableAPI store({Path}, files);
    // Ids 0 to 9 are each saved twenty times; id 9 ends with 199, and as ids are kept in the order
    // first saved, it sits at index 9.
    for (int i = 0; i < 200; ++i) store.SaveInt(static_cast<uint16_t>(i % 10), i);
    // Waiting for ten entries first keeps the Ints[9] in the next wait within range.
    ASSERT_TRUE(Eventually([&] { return Parse(files.ReadBytes(Path)).Ints.size() == 10 && files.Writes() > 0; }));
    ASSERT_TRUE(Eventually([&] { return Parse(files.ReadBytes(Path)).Ints[9] == 199; }));
    EXPECT_LT(files.Writes(), 20) << "many changes within a pass make one write";

    // Set before the change, so the attempts that carry id 50 are the ones refused; the eleventh
    // id can reach the file only if the writer tries again.
    files.FailNext(2);
    store.SaveInt(50, 5);
    ASSERT_TRUE(Eventually([&] { return Parse(files.ReadBytes(Path)).IntIds.size() == 11; }));
    EXPECT_GE(files.Attempts(), files.Writes() + 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one error for the run of failures";

    // Building the store already started the writer, so this second start only logs a warning.
    store.Thread().StartAutoSave();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Thread is already started"));

    store.Dispose();
    // Longer than one 100 ms pass, so a late write would land before the count is taken. The 250
    // ms below then gives a writer that was still running time to save id 60.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const int writes = files.Writes();
    store.SaveInt(60, 6);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(files.Writes(), writes);
}

TEST(SavableAPI, ChangesOfTheLastPassAreWrittenOnDisposeAndOnDestruction) {
    MemoryFileInterface files;
    {
        SavableAPI store({Path}, files);
        store.SaveInt(5, 42);
        store.Dispose();  // well within the first 100 ms pass
        EXPECT_EQ(Parse(files.ReadBytes(Path)).Ints, (std::vector<int32_t>{42}));
        const int writes = files.Writes();
        store.Dispose();  // nothing new: no second write
        EXPECT_EQ(files.Writes(), writes);
        // The auto-save has stopped by now, so only the store's destructor can write this value.
        store.SaveInt(6, 7);
    }
    EXPECT_EQ(Parse(files.ReadBytes(Path)).Ints, (std::vector<int32_t>{42, 7}));
}

TEST(SavableAPI, WriterNeverSeesAHalfMadeChange) {
    MemoryFileInterface files;
    // Atomic because the hook adds to it on the writer's thread while the test's thread reads it.
    // It is declared before the store, whose destructor may still trigger the hook.
    std::atomic<int> bad{0};
    // Every entry the main thread makes pairs id i with value 3i; a torn copy would break a pair.
    files.OnWrite([&](const std::vector<uint8_t>& bytes) {
        const DataSource d = Parse(bytes);
        if (d.Ints.size() != d.IntIds.size() || d.Strings.size() != d.StringIds.size()) ++bad;
        for (size_t i = 0; i < d.Ints.size(); ++i)
            if (d.Ints[i] != 3 * d.IntIds[i]) ++bad;
        for (size_t i = 0; i < d.Strings.size(); ++i)
            if (d.Strings[i] != std::to_string(d.StringIds[i])) ++bad;
    });
    SavableAPI store({Path}, files);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    for (int n = 0; std::chrono::steady_clock::now() < until; ++n) {
        const auto id = static_cast<uint16_t>(n % 300);
        if (n % 5 == 4) {
            store.DeleteInt(id);
            store.DeleteString(id);
        } else {
            store.SaveInt(id, 3 * id);
            store.SaveString(id, std::to_string(id));
        }
    }
    // Without writes the hook would check nothing and bad would stay 0, so several writes are
    // required.
    EXPECT_GT(files.Writes(), 1);
    EXPECT_EQ(bad, 0);
}
