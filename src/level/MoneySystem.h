#pragma once
// The framework's money component over the game's own balance ("PlayerMoney"): it keeps no copy of
// its own, so it always sees what the game's money record holds and never overwrites it with a
// stale value. Its changes are banked at once (the stored balance) and also shown in the level's
// temporary balance when there is one, so neither a won level's commit nor a lost level's reload
// loses them.
#include <string_view>

#include "framework/IInitSystem.h"
#include "platform/Component.h"
#include "save/PlayerMoney.h"

class MoneySystem : public Component, public IInitSystem {
public:
    static constexpr std::string_view PlayerMoneyPrefsId = ::PlayerMoney::Key;

    // Nothing to load: every read goes to the balance.
    void OnInit() override {}
    // The balance the level shows (the temporary one while a level has changed it).
    int PlayerMoney() const;
    bool IsPurchasable(int price) const { return PlayerMoney() >= price; }
    // False and no change for money <= 0.
    bool Add(int money);
    // False and no change when the balance is below money.
    bool Decrement(int money);

private:
    // Moves both the stored and (if present) the temporary balance by `delta`, never below 0.
    void Change(int delta);
};
