#pragma once
// A typed store of numbers, texts and vectors under 16-bit ids, kept in memory and written to one
// binary file (DataSourceFormat) by a background writer whenever it has changed.
//
//   DotNetReadFileInterface files;
//   SavableAPI store({"/path/to/data.bin"}, files);
//   store.SaveInt(3, 10);                 // written within about 100 ms
//   int lives = store.GetInt(4, 3);       // an absent id stores and returns its default
//
// Entry operations run on the caller's thread; the writer takes its copy under the same lock,
// so it always writes a consistent state.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "save/DataSource.h"
#include "save/IFileInterface.h"
#include "save/ISavableContainer.h"
#include "save/SavableContext.h"
#include "save/SavableThread.h"

class SavableAPI : public ISavableContainer {
public:
    // Reads the file and starts the auto-save.
    SavableAPI(SavableContext context, IFileInterface& file);
    ~SavableAPI() override;

    // One store, eight value types (the sections of the file): Save, Get and Delete work on the
    // section of T, one of int32_t, uint32_t, int64_t, uint64_t, float, double, std::string, Vec3.
    template <class T>
    void Save(uint16_t id, const T& value);
    // An absent id stores and returns its default.
    template <class T>
    T Get(uint16_t id, const T& defaultValue);
    template <class T>
    void Delete(uint16_t id);

    // The same by the names the game code uses.
    void SaveInt(uint16_t id, int32_t value) { Save<int32_t>(id, value); }
    void DeleteInt(uint16_t id) { Delete<int32_t>(id); }
    int32_t GetInt(uint16_t id, int32_t defaultValue) { return Get<int32_t>(id, defaultValue); }
    void SaveUInt(uint16_t id, uint32_t value) { Save<uint32_t>(id, value); }
    void DeleteUInt(uint16_t id) { Delete<uint32_t>(id); }
    uint32_t GetUInt(uint16_t id, uint32_t defaultValue) { return Get<uint32_t>(id, defaultValue); }
    void SaveLong(uint16_t id, int64_t value) { Save<int64_t>(id, value); }
    void DeleteLong(uint16_t id) { Delete<int64_t>(id); }
    int64_t GetLong(uint16_t id, int64_t defaultValue) { return Get<int64_t>(id, defaultValue); }
    void SaveULong(uint16_t id, uint64_t value) { Save<uint64_t>(id, value); }
    void DeleteULong(uint16_t id) { Delete<uint64_t>(id); }
    uint64_t GetULong(uint16_t id, uint64_t defaultValue) { return Get<uint64_t>(id, defaultValue); }
    void SaveFloat(uint16_t id, float value) { Save<float>(id, value); }
    void DeleteFloat(uint16_t id) { Delete<float>(id); }
    // The stored float, widened.
    double GetFloat(uint16_t id, float defaultValue) { return Get<float>(id, defaultValue); }
    void SaveDouble(uint16_t id, double value) { Save<double>(id, value); }
    void DeleteDouble(uint16_t id) { Delete<double>(id); }
    double GetDouble(uint16_t id, double defaultValue) { return Get<double>(id, defaultValue); }
    void SaveString(uint16_t id, const std::string& value) { Save<std::string>(id, value); }
    void DeleteString(uint16_t id) { Delete<std::string>(id); }
    std::string GetString(uint16_t id, const std::string& defaultValue) { return Get<std::string>(id, defaultValue); }
    void SaveVector3(uint16_t id, Vec3 value) { Save<Vec3>(id, value); }
    void DeleteVector(uint16_t id) { Delete<Vec3>(id); }
    // (0, 0, 0) when absent (and stored as such).
    Vec3 GetVector(uint16_t id) { return Get<Vec3>(id, Vec3(0.f)); }

    std::vector<uint16_t> GetAllIdsOfString() const;

    uint64_t SavedTimes() const override { return _savedTimes; }
    DataSource GetDataSource() const override;
    // Stops the auto-save and writes the changes it had not written yet (also on destruction).
    void Dispose() { _savable.Dispose(); }
    SavableThread& Thread() { return _savable; }

private:
    mutable std::mutex _lock;
    DataSource _data;
    std::atomic<uint64_t> _savedTimes{0};
    SavableThread _savable;  // last: stopped and joined before the content goes
};
