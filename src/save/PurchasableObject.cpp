/*
 * Combines the saved flag, the prerequisites and the player's balance into the purchase checks,
 * and OnPurchase then changes flag and balance together.
 */
#include "save/PurchasableObject.h"

#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "core/signals/OnUpdateUpgrade.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"

namespace {
template <class T>
void Fire(const T& data) {
    if (Signal* bus = Signal::Current()) bus->Fire(data);
}
}  // namespace

bool PurchasableObject::IsPurchased() const {
    if (_isDefaultPurchased) {
        SetValue(true);
        Fire(OnUpdateMoney{});
    }
    return GetValue();
}

bool PurchasableObject::CanBePurchased() const {
    // The default flag is tested first, which spares such a record the write and signal inside
    // IsPurchased.
    if (_isDefaultPurchased || IsPurchased()) return false;
    return _dependencies.Check();
}

bool PurchasableObject::IsPurchasable() const { return PlayerMoney(SaveMode).GetValue() >= Price; }

void PurchasableObject::OnPurchase() {
    SetValue(true);
    // Subtracts without checking: a balance of 30 and a price of 50 would leave -20.
    PlayerMoney(SaveMode).DecrementMoney(Price);  // sends OnUpdateMoney
    Fire(OnUpdateUpgrade{});
}

void PurchasableObject::SubOnUpdateDependencies(std::function<void()> callBack) {
    _dependencies.SubOnUpdate(std::move(callBack));
}
