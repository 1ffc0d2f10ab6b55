/*
 * Stores overrides in short id/value lists searched from the front; setting an id again replaces
 * its value, so an id appears at most once per list. Names become ids through one process-wide
 * table guarded by a mutex, while the blocks themselves have no lock.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include <mutex>
#include <string>
#include <unordered_map>

int MaterialPropertyBlock::PropertyToID(std::string_view name) {
    static std::mutex mutex;
    static std::unordered_map<std::string, int> ids;
    std::lock_guard lock(mutex);
    // The size is read before the insertion, so the first name gets 1 and the next 2; a known name
    // keeps its id.
    auto [it, inserted] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

void MaterialPropertyBlock::SetColor(int id, Vec4 color) {
    for (auto& [key, value] : _colors)
        if (key == id) {
            value = color;
            return;
        }
    _colors.emplace_back(id, color);
}

// The pointer refers into the vector, so adding a colour or calling Clear() can invalidate it.
const Vec4* MaterialPropertyBlock::FindColor(int id) const {
    for (auto& [key, value] : _colors)
        if (key == id) return &value;
    return nullptr;
}

Vec4 MaterialPropertyBlock::GetColor(int id, Vec4 fallback) const {
    const Vec4* c = FindColor(id);
    return c ? *c : fallback;
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
    for (auto& [key, v] : _floats)
        if (key == id) {
            v = value;
            return;
        }
    _floats.emplace_back(id, value);
}

const float* MaterialPropertyBlock::FindFloat(int id) const {
    for (auto& [key, value] : _floats)
        if (key == id) return &value;
    return nullptr;
}

void MaterialPropertyBlock::Clear() {
    _colors.clear();
    _floats.clear();
}
