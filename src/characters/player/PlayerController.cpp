#include "characters/player/PlayerController.h"

#include "characters/player/AnimatorParameters.h"
#include "characters/player/PlayerUpgradeManager.h"
#include "combat/HealthManager.h"
#include "core/GameStatesManager.h"
#include "core/Updater.h"
#include "level/GameManager.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"

PlayerController* PlayerController::Of(const Collider& collider) {
    return collider.gameObject() ? collider.gameObject()->GetComponent<PlayerController>() : nullptr;
}

void PlayerController::Awake() {
    _healthManager = GetComponent<HealthManager>();
    _playerUpgradeManager = GetComponent<PlayerUpgradeManager>();
}

void PlayerController::Start() {
    if (_healthManager) Updater::Add(_healthManager);
    GameStatesManager::Current()->Sub(this);
    ApplyStats();
    if (_healthManager) _healthManager->OnDeath.Add([this] { OnDeath(); });
    if (_playerUpgradeManager) _playerUpgradeManager->OnUpgrade.Add([this] { ApplyStats(); });
}

void PlayerController::ApplyStats() {
    if (!_playerUpgradeManager || !_healthManager) return;
    // Every upgrade refills the player's health at the new maximum.
    const float h = _playerUpgradeManager->Health();
    _healthManager->TotalHealth = h;
    _healthManager->Health = h;
    _healthManager->OnUpdateHealth.Invoke();
    // Melee weapons (damage and model) follow here once the player carries them.
}

void PlayerController::OnStartState(GameProgressionState state) {
    switch (state) {
        case GameProgressionState::Upgrade:
        case GameProgressionState::Defence: CanMove = true; break;
        case GameProgressionState::Intro:
        case GameProgressionState::Win:
        case GameProgressionState::Lose: CanMove = false; break;
        default: break;
    }
}

void PlayerController::SetAnimatorBool(const char*, bool) {}
void PlayerController::SetAnimatorTrigger(const char*) {}

void PlayerController::StartTrainWeaponInteract() {
    CanMove = false;
    SetAnimatorBool(AnimatorParameters::IsTrainWeaponInteract, true);
}

void PlayerController::EndTrainWeaponInteract() {
    CanMove = true;
    SetAnimatorBool(AnimatorParameters::IsTrainWeaponInteract, false);
}

void PlayerController::OnDeath() {
    SetAnimatorTrigger(AnimatorParameters::Death);
    if (auto* level = scene()->FindFirst<GameManager>()) level->OnLose();
}
