#pragma once
// The framework's money component: a cached balance over the store key "PlayerMoney", which the
// game's own balance shares. It reads the store only when the container starts it, so changes
// made afterwards elsewhere are not seen, and its writes overwrite the stored balance.
#include "framework/IInitSystem.h"
#include "platform/Component.h"

class MoneySystem : public Component, public IInitSystem {
public:
    static constexpr const char* PlayerMoneyPrefsId = "PlayerMoney";

    void OnInit() override;
    int PlayerMoney() const { return _playerMoney; }
    bool IsPurchasable(int price) const { return _playerMoney >= price; }
    // False and no change for money <= 0.
    bool Add(int money);
    // False and no change when the balance is below money.
    bool Decrement(int money);

private:
    // Clamps a negative value to 0 and writes it to the store at once.
    void SetPlayerMoney(int value);

    int _playerMoney = 0;
};
