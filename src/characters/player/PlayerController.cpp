/*
 * Connects the player's components: Awake looks them up, then Start subscribes to the level
 * phases, to death and to upgrades. ApplyStats carries figures one way, from the upgrade manager
 * into the health manager and the weapons, at start and again after an upgrade. CanMove is shared
 * state: the phase callback and the turret calls both write it, while PlayerMovement and
 * PlayerSafetyNet read it.
 */
#include "characters/player/PlayerController.h"

#include "characters/player/AnimatorParameters.h"
#include "characters/player/PlayerUpgradeManager.h"
#include "characters/player/PlayerWeapons.h"
#include "combat/HealthManager.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/Updater.h"
#include "core/signals/PlayerDied.h"
#include "platform/Scene.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

void PlayerController::Awake() {
    _animator = GetComponent<Animator>();
    _healthManager = GetComponent<HealthManager>();
    _playerUpgradeManager = GetComponent<PlayerUpgradeManager>();
    _playerWeapons = GetComponent<PlayerWeapons>();
}

void PlayerController::Start() {
    if (_healthManager) Updater::Add(_healthManager);
    GameStatesManager::Current()->Sub(this);
    // The saved levels take effect here, since OnUpgrade is invoked only by a later upgrade step.
    ApplyStats();
    if (_healthManager) _healthManager->OnDeath.Add([this] { OnDeath(); });
    if (_playerUpgradeManager) _playerUpgradeManager->OnUpgrade.Add([this] { ApplyStats(); });
}

void PlayerController::ApplyStats() {
    // With either one missing nothing is applied, so the weapons get no damage or weapon ID
    // either.
    if (!_playerUpgradeManager || !_healthManager) return;
    // Every upgrade refills the player's health at the new maximum.
    const float h = _playerUpgradeManager->Health();
    _healthManager->TotalHealth = h;
    _healthManager->Health = h;
    // Invoked after both fields are set, so a listener reads the new pair.
    _healthManager->OnUpdateHealth.Invoke();
    if (_playerWeapons) _playerWeapons->UpdateData(_playerUpgradeManager->Damage(), _playerUpgradeManager->Weapon());
}

void PlayerController::OnStartState(GameProgressionState state) {
    switch (state) {
        case GameProgressionState::Upgrade:
        case GameProgressionState::Defence: CanMove = true; break;
        case GameProgressionState::Intro:
        case GameProgressionState::Win:
        case GameProgressionState::Lose: CanMove = false; break;
        // A phase not listed leaves CanMove as it was.
        default: break;
    }
}

void PlayerController::StartTrainWeaponInteract() {
    CanMove = false;
    if (_animator) _animator->SetBool(AnimatorParameters::IsTrainWeaponInteract, true);
}

void PlayerController::EndTrainWeaponInteract() {
    CanMove = true;
    if (_animator) _animator->SetBool(AnimatorParameters::IsTrainWeaponInteract, false);
}

void PlayerController::OnDeath() {
    if (_animator) _animator->SetTrigger(AnimatorParameters::Death);
    if (Signal* bus = Signal::Current()) bus->Fire(PlayerDied{});
}
