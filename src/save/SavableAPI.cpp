#include "save/SavableAPI.h"

#include <algorithm>
#include <limits>

namespace {
// A section holds at most 65535 entries; the count never wraps.
uint16_t CountOf(size_t size) {
    return static_cast<uint16_t>(std::min<size_t>(size, std::numeric_limits<uint16_t>::max()));
}
}  // namespace

SavableAPI::SavableAPI(SavableContext context, IFileInterface& file) : _savable(file, std::move(context), *this) {
    _data.Clear();
    _savable.ReadFile(_data);
    _savable.StartAutoSave();
}

SavableAPI::~SavableAPI() { _savable.Dispose(); }

template <class T>
void SavableAPI::Save(std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t& count, uint16_t id, const T& value) {
    {
        std::lock_guard lock(_lock);
        const size_t n = std::min<size_t>({count, ids.size(), values.size()});
        auto it = std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n), id);
        if (it != ids.begin() + static_cast<std::ptrdiff_t>(n)) {
            values[static_cast<size_t>(it - ids.begin())] = value;
        } else {
            ids.push_back(id);
            values.push_back(value);
            count = CountOf(ids.size());
        }
    }
    ++_savedTimes;
}

template <class T>
T SavableAPI::Get(std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t& count, uint16_t id, const T& defaultValue) {
    std::lock_guard lock(_lock);
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) {
        const auto index = static_cast<size_t>(it - ids.begin());
        if (index < values.size()) return values[index];
    }
    // An absent id keeps its default, so the next write puts it in the file.
    ids.push_back(id);
    values.push_back(defaultValue);
    count = CountOf(ids.size());
    return defaultValue;
}

template <class T>
void SavableAPI::Delete(std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t& count, uint16_t id) {
    {
        std::lock_guard lock(_lock);
        auto it = std::find(ids.rbegin(), ids.rend(), id);
        if (it != ids.rend()) {
            const auto index = static_cast<size_t>(ids.rend() - it - 1);
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
            if (index < values.size()) values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
            count = CountOf(ids.size());
        }
    }
    ++_savedTimes;
}

void SavableAPI::SaveInt(uint16_t id, int32_t value) { Save(_data.IntIds, _data.Ints, _data.CountInts, id, value); }
void SavableAPI::DeleteInt(uint16_t id) { Delete(_data.IntIds, _data.Ints, _data.CountInts, id); }
int32_t SavableAPI::GetInt(uint16_t id, int32_t defaultValue) {
    return Get(_data.IntIds, _data.Ints, _data.CountInts, id, defaultValue);
}

void SavableAPI::SaveUInt(uint16_t id, uint32_t value) { Save(_data.UIntIds, _data.UInts, _data.CountUInts, id, value); }
void SavableAPI::DeleteUInt(uint16_t id) { Delete(_data.UIntIds, _data.UInts, _data.CountUInts, id); }
uint32_t SavableAPI::GetUInt(uint16_t id, uint32_t defaultValue) {
    return Get(_data.UIntIds, _data.UInts, _data.CountUInts, id, defaultValue);
}

void SavableAPI::SaveLong(uint16_t id, int64_t value) { Save(_data.LongIds, _data.Longs, _data.CountLong, id, value); }
void SavableAPI::DeleteLong(uint16_t id) { Delete(_data.LongIds, _data.Longs, _data.CountLong, id); }
int64_t SavableAPI::GetLong(uint16_t id, int64_t defaultValue) {
    return Get(_data.LongIds, _data.Longs, _data.CountLong, id, defaultValue);
}

void SavableAPI::SaveULong(uint16_t id, uint64_t value) { Save(_data.ULongIds, _data.ULongs, _data.CountULong, id, value); }
void SavableAPI::DeleteULong(uint16_t id) { Delete(_data.ULongIds, _data.ULongs, _data.CountULong, id); }
uint64_t SavableAPI::GetULong(uint16_t id, uint64_t defaultValue) {
    return Get(_data.ULongIds, _data.ULongs, _data.CountULong, id, defaultValue);
}

void SavableAPI::SaveFloat(uint16_t id, float value) { Save(_data.FloatIds, _data.Floats, _data.CountFloat, id, value); }
void SavableAPI::DeleteFloat(uint16_t id) { Delete(_data.FloatIds, _data.Floats, _data.CountFloat, id); }
double SavableAPI::GetFloat(uint16_t id, float defaultValue) {
    return Get(_data.FloatIds, _data.Floats, _data.CountFloat, id, defaultValue);
}

void SavableAPI::SaveDouble(uint16_t id, double value) { Save(_data.DoubleIds, _data.Doubles, _data.CountDouble, id, value); }
void SavableAPI::DeleteDouble(uint16_t id) { Delete(_data.DoubleIds, _data.Doubles, _data.CountDouble, id); }
double SavableAPI::GetDouble(uint16_t id, double defaultValue) {
    return Get(_data.DoubleIds, _data.Doubles, _data.CountDouble, id, defaultValue);
}

void SavableAPI::SaveString(uint16_t id, const std::string& value) {
    Save(_data.StringIds, _data.Strings, _data.CountString, id, value);
}
void SavableAPI::DeleteString(uint16_t id) { Delete(_data.StringIds, _data.Strings, _data.CountString, id); }
std::string SavableAPI::GetString(uint16_t id, const std::string& defaultValue) {
    return Get(_data.StringIds, _data.Strings, _data.CountString, id, defaultValue);
}

void SavableAPI::SaveVector3(uint16_t id, Vec3 value) {
    Save(_data.Vector3Ids, _data.Vector3s, _data.CountVector3, id, value);
}
void SavableAPI::DeleteVector(uint16_t id) { Delete(_data.Vector3Ids, _data.Vector3s, _data.CountVector3, id); }
Vec3 SavableAPI::GetVector(uint16_t id) { return Get(_data.Vector3Ids, _data.Vector3s, _data.CountVector3, id, Vec3(0.f)); }

std::vector<uint16_t> SavableAPI::GetAllIdsOfString() const {
    std::lock_guard lock(_lock);
    return _data.StringIds;
}

DataSource SavableAPI::GetDataSource() const {
    std::lock_guard lock(_lock);
    return _data;
}
