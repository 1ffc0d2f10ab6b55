#include "level/AddMoneyOnDeath.h"

#include "combat/HealthManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void AddMoneyOnDeath::Start() {
    // The win commits the temporary balance and a loss keeps what the drive earned on top of the
    // stored one: an instant kill reward would be overwritten by the first and counted twice by the
    // second, so the reward always goes to the temporary balance.
    if (_playerMoney.SaveMode != SaveMode::Temporary) {
        Log::Warning("AddMoneyOnDeath on " + gameObject()->name() + ": kill rewards are paid in temporary mode");
        _playerMoney.SaveMode = SaveMode::Temporary;
    }
    if (_healthManager) _healthManager->OnDeath.Add([this] { OnCollect(); });
}

void AddMoneyOnDeath::OnCollect() { _playerMoney.AddMoney(_moneyAmount); }
