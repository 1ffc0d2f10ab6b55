/*
 * Gives the preset or a random draw; a separate flag marks the saved value, since 0 can be a valid
 * draw.
 */
#include "enemies/RandomRangeValue.h"

#include "platform/Random.h"

float RandomRangeValue::GetNewValue() const { return PresetValue ? Preset : Random::Range(RandomFrom, RandomTo); }

float RandomRangeValue::GetSavedValue() {
    if (!ValueSaved) {
        SavedValue = GetNewValue();
        ValueSaved = true;
    }
    return SavedValue;
}
