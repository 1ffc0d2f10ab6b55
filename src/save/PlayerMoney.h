#pragma once
// The player's balance under the key "PlayerMoney". Nothing here clamps or fires OnUpdateMoney:
// callers that change money send it themselves.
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
    void SaveValue(int value) const;
    void AddMoney(int value) const;
    void DecrementMoney(int value) const;
    // Commits the temporary balance alone.
    void SaveTemporary() const;
};
