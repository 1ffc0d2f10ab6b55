/*
 * Keeps the balance in memory and writes it through on each accepted change. Add and Decrement
 * compute in 64 bits, saturate to int and store through SetPlayerMoney.
 */
#include "level/MoneySystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/KeyValueStore.h"

void MoneySystem::OnInit() { _playerMoney = PlayerPrefs::GetInt(PlayerMoneyPrefsId, 0); }

void MoneySystem::SetPlayerMoney(int value) {
    _playerMoney = value < 0 ? 0 : value;
    PlayerPrefs::SetInt(PlayerMoneyPrefsId, _playerMoney);
}

namespace {
// Saturates instead of wrapping round into a wrong balance.
int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

bool MoneySystem::Add(int money) {
    if (money <= 0) return false;
    // With a balance two below the int maximum, adding 5 stops at the maximum.
    SetPlayerMoney(Saturated(int64_t{_playerMoney} + money));
    return true;
}

bool MoneySystem::Decrement(int money) {
    if (_playerMoney < money) return false;
    SetPlayerMoney(Saturated(int64_t{_playerMoney} - money));
    return true;
}
