#pragma once
// Per-renderer material overrides (colours and floats by shader property name), so one object can
// change its "_Color" without touching the material other renderers share.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

class MaterialPropertyBlock {
public:
    // Stable id of a property name for this process ("_Color" -> the same id every call).
    static int PropertyToID(std::string_view name);

    void SetColor(int id, Vec4 color);
    void SetColor(std::string_view name, Vec4 color) { SetColor(PropertyToID(name), color); }
    // The colour set under id, or null when the block does not override it.
    const Vec4* FindColor(int id) const;
    Vec4 GetColor(int id, Vec4 fallback) const;

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    const float* FindFloat(int id) const;

    bool isEmpty() const { return _colors.empty() && _floats.empty(); }
    void Clear();

private:
    std::vector<std::pair<int, Vec4>> _colors;
    std::vector<std::pair<int, float>> _floats;
};
