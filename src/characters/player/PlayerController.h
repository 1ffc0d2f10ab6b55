#pragma once
// The player's hub: movement permission by level phase, stats from the upgrades, the turret-seat
// protocol and death (which loses the level).
#include "combat/IWeaponInteractable.h"
#include "core/IGameState.h"
#include "platform/Component.h"
#include "props/IPlayerBody.h"

class Animator;
class Collider;
class HealthManager;
class PlayerUpgradeManager;
class PlayerWeapons;

class PlayerController : public Component, public IWeaponInteractable, public IPlayerBody, public IGameState {
public:
    bool CanMove = false;

    ::Transform& Transform() override { return transform(); }
    void OnWeaponDestroy() override {}
    void StartTrainWeaponInteract() override;
    void EndTrainWeaponInteract() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}

    void Awake() override;
    void Start() override;

private:
    void ApplyStats();
    void OnDeath();

    Animator* _animator = nullptr;
    PlayerUpgradeManager* _playerUpgradeManager = nullptr;
    PlayerWeapons* _playerWeapons = nullptr;
    HealthManager* _healthManager = nullptr;
};
