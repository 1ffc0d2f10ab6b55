#pragma once
// A saved flag: stored as 1 for true and 0 for false; only a stored 1 reads as true.
#include "save/SaveData.h"

class BoolSaveData : public SaveData {
public:
    void SetValue(bool value) const;
    bool GetValue() const;
};
