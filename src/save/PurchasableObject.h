#pragma once
// Something the player buys: a wagon, a platform. The flag means "bought"; the price is paid from
// the balance under "PlayerMoney", read and written in this record's own mode.
#include <functional>
#include <string>

#include "save/BoolSaveData.h"
#include "save/SaveDataDependencies.h"

class PurchasableObject : public BoolSaveData {
public:
    // Scene data.
    SaveDataDependencies _dependencies;  // flags that must all be true before it can be bought
    bool _isDefaultPurchased = false;    // counts as bought from the start
    std::string Icon;                    // sprite shown on the purchase zone
    int Price = 0;                       // money taken on purchase, not below 0

    // Default-purchased objects write their flag and fire OnUpdateMoney on every call.
    bool IsPurchased();
    // Not bought (and not bought by default), and every prerequisite holds.
    bool CanBePurchased();
    // The balance covers the price.
    bool IsPurchasable() const;
    // Sets the flag (waking objects that wait for it), takes the price, then fires OnUpdateUpgrade
    // and OnUpdateMoney. Callers check IsPurchasable before offering the purchase.
    void OnPurchase();
    // `callBack` runs once when every prerequisite has become true.
    void SubOnUpdateDependencies(std::function<void()> callBack);
};
