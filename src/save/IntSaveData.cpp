/*
 * Holds no integer of its own: a read, set, increment or decrement goes to the store under the
 * record's key and mode at the time of the call.
 */
#include "save/IntSaveData.h"

int IntSaveData::GetValue() const { return ReadStored(); }

void IntSaveData::SetValue(int value) const { WriteStored(value); }

// Wraps like the stored 32-bit integer instead of overflowing.
void IntSaveData::IncrementValue(int value) const {
    SetValue(static_cast<int>(static_cast<unsigned>(GetValue()) + static_cast<unsigned>(value)));
}

void IntSaveData::DecrementValue(int value) const {
    SetValue(static_cast<int>(static_cast<unsigned>(GetValue()) - static_cast<unsigned>(value)));
}
