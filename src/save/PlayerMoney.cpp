/*
 * Both changes read the current balance, compute the new one and pass it to SaveValue, the one
 * place that stores and announces.
 */
#include "save/PlayerMoney.h"

#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "save/SaveManager.h"

namespace {
// The balance wraps like the stored 32-bit integer instead of overflowing.
int WrappingAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
// No floor at zero: 3 - 5 stores -2.
int WrappingSub(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }
}  // namespace

int PlayerMoney::GetValue() const { return SaveManager::Current().GetValue(Key, SaveMode); }

void PlayerMoney::SaveValue(int value) const {
    // Stored before the signal, so a listener that reads the balance gets the new one.
    SaveManager::Current().SetValue(Key, value, SaveMode);
    if (Signal* bus = Signal::Current()) bus->Fire(OnUpdateMoney{});
}

void PlayerMoney::AddMoney(int value) const { SaveValue(WrappingAdd(value, GetValue())); }

void PlayerMoney::DecrementMoney(int value) const { SaveValue(WrappingSub(GetValue(), value)); }

// Sends no OnUpdateMoney, since the balance itself is not changed here.
void PlayerMoney::SaveTemporary() const { SaveManager::Current().SaveTemporaryData(Key); }
