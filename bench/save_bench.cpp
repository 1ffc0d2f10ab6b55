// Persistence costs: reading progress from memory, committing one write to prefs.sqlite, the save
// store's temporary read-through, and the binary store's file encoding.
// Medians over repetitions: ./ironhaul bench --benchmark_filter=Save
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/SqliteKeyValueStore.h"
#include "save/DataSourceFormat.h"
#include "save/SaveManager.h"

namespace {
// Owns a uniquely named temporary directory for one benchmark run and deletes it, with its
// contents, when the object goes out of scope.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ironhaul-bench-XXXXXX").string();
        // mkdtemp replaces the six X's inside the string's own buffer, so the pattern must be
        // writable and path is copied from it only after the call.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchDir() {
        // With an error code, a failed removal is ignored instead of being thrown out of a
        // destructor, which would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// The keys of a well-progressed save: every purchase flag, level and crew count.
std::vector<std::string> ProgressKeys() {
    // The list comes to 49 keys: these 4, 4 wagon flags, 2 for each of the 16 wagon and suffix
    // pairs, and 9 unit values.
    std::vector<std::string> keys = {"PlayerMoney", "CurrentScene", "TotalFinishedScenes", "Haptic"};
    for (int i = 1; i <= 4; ++i) keys.push_back("Wagon_Bought_Wagon_" + std::to_string(i));
    for (int w = 1; w <= 4; ++w)
        for (const char* p : {"FR", "FL", "BR", "BL"}) {
            keys.push_back("Platform_Bought_Wagon_" + std::to_string(w) + "_" + p);
            keys.push_back("TrainWrapon_Installed_Wagon_" + std::to_string(w) + "_" + p);
        }
    for (const char* u : {"Player", "Soldier", "Mechanic"})
        for (const char* n : {"Unit_Number_", "Unit_Health_", "Unit_Damage_"}) keys.push_back(std::string(n) + u);
    return keys;
}

void SaveGetIntFromMemory(benchmark::State& state) {
    // Declared before the store so that it is destroyed after it: the database is let go before
    // its directory is removed.
    ScratchDir dir;
    auto store = SqliteKeyValueStore::Open(dir.path);
    const auto keys = ProgressKeys();
    for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[i], 0));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(SaveGetIntFromMemory)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveSetIntCommitted(benchmark::State& state) {
    ScratchDir dir;
    auto store = SqliteKeyValueStore::Open(dir.path);
    const auto keys = ProgressKeys();
    int value = 0;
    size_t i = 0;
    for (auto _ : state) {
        // The counter keeps rising, so a key never gets the value it already holds and no write is
        // a repeat.
        store->SetInt(keys[i], ++value);
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(SaveSetIntCommitted)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void SaveTemporaryReadThrough(benchmark::State& state) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    SaveManager::Initialize();
    const auto keys = ProgressKeys();
    // Setting every second key gives 25 keys a temporary value and leaves 24 without one, so the
    // timed loop alternates between the two cases.
    for (size_t i = 0; i < keys.size(); i += 2) SaveManager::Current().SetValue(keys[i], 1, SaveMode::Temporary);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveManager::Current().GetValue(keys[i], SaveMode::Temporary));
        if (++i == keys.size()) i = 0;
    }
    // Both stores are reached through static calls and outlive this function, so they are reset
    // here for whatever benchmark runs next.
    SaveManager::Initialize();
    PlayerPrefs::Install(nullptr);
}
BENCHMARK(SaveTemporaryReadThrough)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveBinaryFileEncode(benchmark::State& state) {
    DataSource d;
    for (uint16_t i = 0; i < 100; ++i) {
        d.IntIds.push_back(i);
        d.Ints.push_back(i * 7);
        d.LongIds.push_back(i);
        // The index is widened before the shift, because shifting a 32-bit int by 40 is undefined;
        // the largest value, 99 << 40, fits easily in 64 bits.
        d.Longs.push_back(int64_t{i} << 40);
        d.StringIds.push_back(i);
        d.Strings.push_back("entry " + std::to_string(i));
    }
    for (auto _ : state) {
        // One iteration times the whole round trip, encoding and decoding, and the fresh
        // DataSource makes each read start from empty vectors.
        auto bytes = DataSourceFormat::Write(d);
        DataSource back;
        DataSourceFormat::Read(bytes, back);
        benchmark::DoNotOptimize(back.Ints.data());
    }
}
BENCHMARK(SaveBinaryFileEncode)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}  // namespace
