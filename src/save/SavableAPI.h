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

    void SaveInt(uint16_t id, int32_t value);
    void DeleteInt(uint16_t id);
    int32_t GetInt(uint16_t id, int32_t defaultValue);
    void SaveUInt(uint16_t id, uint32_t value);
    void DeleteUInt(uint16_t id);
    uint32_t GetUInt(uint16_t id, uint32_t defaultValue);
    void SaveLong(uint16_t id, int64_t value);
    void DeleteLong(uint16_t id);
    int64_t GetLong(uint16_t id, int64_t defaultValue);
    void SaveULong(uint16_t id, uint64_t value);
    void DeleteULong(uint16_t id);
    uint64_t GetULong(uint16_t id, uint64_t defaultValue);
    void SaveFloat(uint16_t id, float value);
    void DeleteFloat(uint16_t id);
    // The stored float, widened.
    double GetFloat(uint16_t id, float defaultValue);
    void SaveDouble(uint16_t id, double value);
    void DeleteDouble(uint16_t id);
    double GetDouble(uint16_t id, double defaultValue);
    void SaveString(uint16_t id, const std::string& value);
    void DeleteString(uint16_t id);
    std::string GetString(uint16_t id, const std::string& defaultValue);
    void SaveVector3(uint16_t id, Vec3 value);
    void DeleteVector(uint16_t id);
    // (0, 0, 0) when absent (and stored as such).
    Vec3 GetVector(uint16_t id);

    std::vector<uint16_t> GetAllIdsOfString() const;

    uint64_t SavedTimes() const override { return _savedTimes; }
    DataSource GetDataSource() const override;
    // Stops the auto-save and writes the changes it had not written yet (also on destruction).
    void Dispose() { _savable.Dispose(); }
    SavableThread& Thread() { return _savable; }

private:
    template <class T>
    void Save(std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t& count, uint16_t id, const T& value);
    template <class T>
    T Get(std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t& count, uint16_t id, const T& defaultValue);
    template <class T>
    void Delete(std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t& count, uint16_t id);

    mutable std::mutex _lock;
    DataSource _data;
    std::atomic<uint64_t> _savedTimes{0};
    SavableThread _savable;  // last: stopped and joined before the content goes
};
