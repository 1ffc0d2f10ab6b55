/*
 * Keeps each value type as two parallel lists, ids and values, where equal positions belong
 * together, plus a count. Save, Get and Delete pick the lists through SectionOf and work under one
 * lock with a linear search. Save and Delete then raise a change counter, which the background
 * writer polls before it asks GetDataSource for a copy to write.
 */
#include "save/SavableAPI.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {
// A section holds at most 65535 entries; the count never wraps.
uint16_t CountOf(size_t size) {
    // For example, a size of 70000 gives 65535, where a plain cast would give 4464.
    return static_cast<uint16_t>(std::min<size_t>(size, std::numeric_limits<uint16_t>::max()));
}
}  // namespace

// The file is loaded without the lock, which holds only because the worker starts afterwards. The
// counter is still 0 then, so opening a store does not cause a write.
SavableAPI::SavableAPI(SavableContext context, IFileInterface& file) : _savable(file, std::move(context), *this) {
    _data.Clear();
    _savable.ReadFile(_data);
    _savable.StartAutoSave();
}

// The last write calls back into this object for its content, so it has to happen here, before any
// member is destroyed.
SavableAPI::~SavableAPI() { _savable.Dispose(); }

namespace {
// The section of the file that holds values of type T.
template <class T>
struct Section {
    std::vector<uint16_t>& ids;
    std::vector<T>& values;
    uint16_t& count;
};
// Returns references into `d`, not copies, so the caller must hold the lock for as long as it uses
// them.
template <class T>
Section<T> SectionOf(DataSource& d) {
    if constexpr (std::is_same_v<T, int32_t>) return {d.IntIds, d.Ints, d.CountInts};
    else if constexpr (std::is_same_v<T, uint32_t>) return {d.UIntIds, d.UInts, d.CountUInts};
    else if constexpr (std::is_same_v<T, int64_t>) return {d.LongIds, d.Longs, d.CountLong};
    else if constexpr (std::is_same_v<T, uint64_t>) return {d.ULongIds, d.ULongs, d.CountULong};
    else if constexpr (std::is_same_v<T, float>) return {d.FloatIds, d.Floats, d.CountFloat};
    else if constexpr (std::is_same_v<T, double>) return {d.DoubleIds, d.Doubles, d.CountDouble};
    else if constexpr (std::is_same_v<T, std::string>) return {d.StringIds, d.Strings, d.CountString};
    else return {d.Vector3Ids, d.Vector3s, d.CountVector3};
}
}  // namespace

template <class T>
void SavableAPI::Save(uint16_t id, const T& value) {
    {
        std::lock_guard lock(_lock);
        const Section<T> s = SectionOf<T>(_data);
        // Bounding the search by the shortest of the three makes a found position valid in both
        // lists.
        const size_t n = std::min<size_t>({s.count, s.ids.size(), s.values.size()});
        auto it = std::find(s.ids.begin(), s.ids.begin() + static_cast<std::ptrdiff_t>(n), id);
        if (it != s.ids.begin() + static_cast<std::ptrdiff_t>(n)) {
            s.values[static_cast<size_t>(it - s.ids.begin())] = value;
        } else {
            s.ids.push_back(id);
            s.values.push_back(value);
            s.count = CountOf(s.ids.size());
        }
    }
    // Raised only after the content has changed. If it came first, the writer could copy the old
    // content, note the new number as written and miss this change.
    ++_savedTimes;
}

// Can add an entry, so it needs the lock like a write. It leaves the counter alone: a stored
// default does not by itself wake the writer.
template <class T>
T SavableAPI::Get(uint16_t id, const T& defaultValue) {
    std::lock_guard lock(_lock);
    const Section<T> s = SectionOf<T>(_data);
    if (auto it = std::find(s.ids.begin(), s.ids.end(), id); it != s.ids.end()) {
        const auto index = static_cast<size_t>(it - s.ids.begin());
        if (index < s.values.size()) return s.values[index];
    }
    // An absent id keeps its default, so the next write puts it in the file.
    s.ids.push_back(id);
    s.values.push_back(defaultValue);
    s.count = CountOf(s.ids.size());
    return defaultValue;
}

template <class T>
void SavableAPI::Delete(uint16_t id) {
    {
        std::lock_guard lock(_lock);
        const Section<T> s = SectionOf<T>(_data);
        auto it = std::find(s.ids.rbegin(), s.ids.rend(), id);
        if (it != s.ids.rend()) {
            // Turns the reverse position into a forward one: a match on the last of 4 ids gives 4
            // - 0 - 1 = 3.
            const auto index = static_cast<size_t>(s.ids.rend() - it - 1);
            s.ids.erase(s.ids.begin() + static_cast<std::ptrdiff_t>(index));
            if (index < s.values.size()) s.values.erase(s.values.begin() + static_cast<std::ptrdiff_t>(index));
            s.count = CountOf(s.ids.size());
        }
    }
    ++_savedTimes;
}

// The eight section types, for the named accessors and any other caller.
#define IH_SAVABLE_TYPE(T)                                          \
    template void SavableAPI::Save<T>(uint16_t, const T&);          \
    template T SavableAPI::Get<T>(uint16_t, const T&);              \
    template void SavableAPI::Delete<T>(uint16_t);
// The template bodies are in this source file, so other files can link only against the types
// listed here.
IH_SAVABLE_TYPE(int32_t)
IH_SAVABLE_TYPE(uint32_t)
IH_SAVABLE_TYPE(int64_t)
IH_SAVABLE_TYPE(uint64_t)
IH_SAVABLE_TYPE(float)
IH_SAVABLE_TYPE(double)
IH_SAVABLE_TYPE(std::string)
IH_SAVABLE_TYPE(Vec3)
#undef IH_SAVABLE_TYPE

std::vector<uint16_t> SavableAPI::GetAllIdsOfString() const {
    std::lock_guard lock(_lock);
    return _data.StringIds;
}

// The lock is held for the copy alone; the writer formats and writes it afterwards without
// blocking callers.
DataSource SavableAPI::GetDataSource() const {
    std::lock_guard lock(_lock);
    return _data;
}
