#pragma once
// Pays a fixed amount each time the watched health dies: the kill reward on enemy templates.
#include "platform/Component.h"
#include "save/PlayerMoney.h"

class HealthManager;

class AddMoneyOnDeath : public Component {
public:
    // Scene data.
    HealthManager* _healthManager = nullptr;
    int32_t _moneyAmount = 1;
    PlayerMoney _playerMoney;  // always temporary: an instant reward would be lost on a win, doubled on a loss

    void Start() override;
    void OnCollect();
};
