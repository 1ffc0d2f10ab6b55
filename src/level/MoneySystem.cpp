/*
 * Applies a money change to the stored balance and, when the level holds a temporary one, to that
 * as well. Add and Decrement test the amount first and hand Change a signed delta. Sums are formed
 * in 64 bits before clamping.
 */
#include "level/MoneySystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "save/PlayerMoney.h"
#include "save/SaveManager.h"

namespace {
// Saturates instead of wrapping round into a wrong balance; a negative result is 0.
int Clamped(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max())); }
}  // namespace

int MoneySystem::PlayerMoney() const { return ::PlayerMoney(SaveMode::Temporary).GetValue(); }

void MoneySystem::Change(int delta) {
    const bool shadowed = SaveManager::Current().TemporaryData().count(::PlayerMoney::Key) != 0;
    const ::PlayerMoney stored(SaveMode::Instant);
    stored.SaveValue(Clamped(int64_t{stored.GetValue()} + delta));
    if (shadowed) {
        // Each balance moves from its own value: stored 100 and shown 130 with +20 become 120 and
        // 150.
        const ::PlayerMoney shown(SaveMode::Temporary);
        shown.SaveValue(Clamped(int64_t{shown.GetValue()} + delta));
    }
}

bool MoneySystem::Add(int money) {
    if (money <= 0) return false;
    Change(money);
    return true;
}

bool MoneySystem::Decrement(int money) {
    if (PlayerMoney() < money) return false;
    Change(-money);
    return true;
}
