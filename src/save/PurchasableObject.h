#pragma once
// A bought flag with a price, an icon and prerequisites: a carriage, a platform, a weapon place.
// Buying takes the price from "PlayerMoney" in the record's own mode and announces the money and
// upgrade changes on the signal bus.
#include <functional>
#include <string>

#include "save/BoolSaveData.h"
#include "save/SaveDataDependencies.h"

class PurchasableObject : public BoolSaveData {
public:
    // Scene data.
    SaveDataDependencies _dependencies;  // flags that must all be set before it can be bought
    bool _isDefaultPurchased = false;    // counts as bought from the start
    std::string Icon;                    // sprite shown on the purchase zone
    int Price = 0;                       // money taken on purchase, not below 0

    // A default-purchased record writes its flag (and asks the money display to refresh) on every call.
    bool IsPurchased() const;
    // Not bought, not bought by default, and every prerequisite set.
    bool CanBePurchased() const;
    // The balance (in this record's mode) covers the price.
    bool IsPurchasable() const;
    // Sets the flag (waking what waits on it), takes the price (the balance sends OnUpdateMoney),
    // then fires OnUpdateUpgrade. The caller checks IsPurchasable first.
    void OnPurchase();
    // `callBack` runs once when every prerequisite becomes set.
    void SubOnUpdateDependencies(std::function<void()> callBack);
};
