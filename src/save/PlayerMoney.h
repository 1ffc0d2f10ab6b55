#pragma once
// The player's balance under the key "PlayerMoney". Every write sends OnUpdateMoney, so whoever
// changes the balance needs no signal of its own and the money display can never miss a change.
// Nothing here clamps.
#include <string_view>

#include "save/SaveMode.h"

class PlayerMoney {
public:
    static constexpr std::string_view Key = "PlayerMoney";

    // Scene data: components that make their own PlayerMoney keep the default, Temporary.
    ::SaveMode SaveMode = ::SaveMode::Temporary;

    PlayerMoney() = default;
    explicit PlayerMoney(::SaveMode mode) : SaveMode(mode) {}

    int GetValue() const;
    // Writes the balance in this record's mode, then sends OnUpdateMoney (when a bus exists).
    void SaveValue(int value) const;
    void AddMoney(int value) const;
    void DecrementMoney(int value) const;
    // Commits the temporary balance alone.
    void SaveTemporary() const;
};
