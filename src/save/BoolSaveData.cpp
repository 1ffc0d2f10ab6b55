/*
 * Converts a flag to and from the base class's stored number.
 */
#include "save/BoolSaveData.h"

void BoolSaveData::SetValue(bool value) const { WriteStored(value ? 1 : 0); }

bool BoolSaveData::GetValue() const { return ReadStored() == 1; }
