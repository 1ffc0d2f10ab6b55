#pragma once
// A saved 32-bit integer: an upgrade level, a crew count, an installed TrainWeaponID.
#include "save/SaveData.h"

class IntSaveData : public SaveData {
public:
    int GetValue() const;
    void SetValue(int value) const;
    void IncrementValue(int value) const;
    void DecrementValue(int value) const;
};
