#include "level/AddMoneyOnDeath.h"

#include "combat/HealthManager.h"
#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"

void AddMoneyOnDeath::Start() {
    if (_healthManager) _healthManager->OnDeath.Add([this] { OnCollect(); });
}

void AddMoneyOnDeath::OnCollect() {
    _playerMoney.AddMoney(_moneyAmount);
    Signal::Current()->Fire(OnUpdateMoney{});
}
