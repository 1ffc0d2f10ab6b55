#pragma once
// A speed (or delay) that is either fixed or drawn uniformly from a range. GetSavedValue draws once,
// at first use, and keeps that value for the life of the instance, across reuses from the pool.
class RandomRangeValue {
public:
    // Scene data.
    bool PresetValue = false;
    float Preset = 0.f;
    float RandomFrom = 0.f;
    float RandomTo = 0.f;

    RandomRangeValue() = default;
    RandomRangeValue(float from, float to) : RandomFrom(from), RandomTo(to) {}

    // Preset when PresetValue, else a new uniform draw in [RandomFrom, RandomTo].
    float GetNewValue() const;
    float GetSavedValue();

    bool ValueSaved = false;
    float SavedValue = 0.f;
};
