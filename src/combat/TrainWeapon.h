#pragma once
// A turret in a weapon container: a Gatling, a mortar or a Tesla coil, told apart by its config
// and shooting module. One user at a time: the player (walks into the zone, presses the lent
// interact button, drags the crosshair, fires while holding "Interact") or a mechanic (seated by
// the mechanics manager, aims at the nearest enemy in Range). Its own health; when it dies the
// user is thrown off and the turret vanishes from its container.
// This file holds the seat, the stats, firing and death; the player's side, the mechanic's aim,
// the lent button and the camera each have a file of their own (TurretPlayerSeat, TurretMechanicAim,
// TurretInteractButton, TurretCamera).
#include <memory>

#include "combat/IWeaponInteractable.h"
#include "combat/TurretCamera.h"
#include "combat/TurretInteractButton.h"
#include "combat/TurretMechanicAim.h"
#include "combat/TurretPlayerSeat.h"
#include "combat/WeaponTrainUserType.h"
#include "core/IGameState.h"
#include "platform/Component.h"
#include "platform/Plane.h"
#include "platform/SceneAction.h"
#include "save/IntSaveData.h"

class GCPlayerTriggerEvent;
class HealthManager;
class IAimingGUI;
class IDamageable;
class IDamageableFinder;
class PlayerInput;
class TrainWeaponConfig;
class View;
class WeaponShooting;

class TrainWeapon : public Component, public IGameState {
public:
    // Scene data.
    WeaponShooting* _shootingModule = nullptr;
    std::shared_ptr<const TrainWeaponConfig> _config;
    Transform* _horizontalHandler = nullptr;  // turns to aim (yaw only)
    Transform* _barrel = nullptr;             // optional: pitches so the muzzle points at the aim point
    IntSaveData _damageLevelData;
    IntSaveData _fireRateLevelData;
    GCPlayerTriggerEvent* _playerTrigger = nullptr;  // where the player may take the turret
    Transform* MechanicPlace = nullptr;              // the seat
    GameObject* _camera = nullptr;                   // virtual camera object, live while the player mans it
    WeaponTrainUserType _userID = WeaponTrainUserType::Player | WeaponTrainUserType::Bot;
    TrainWeaponID _weaponID = TrainWeaponID::Gatling;
    float _rotationSpeed = 15;
    float Range = 30;
    bool _showBotIcon = true;
    View* _botIcon = nullptr;
    SceneAction _onFire;  // every shot (its sound)

    TrainWeapon();
    ~TrainWeapon() override;

    WeaponTrainUserType UserType() const { return _userID; }
    TrainWeaponID WeaponID() const { return _weaponID; }
    bool IsFree() const { return !_activeMechanic.IsValid(); }
    bool IsPlayerSeated() const { return _isPlayer; }
    Vec3 Position() const;
    int ActivationLevel() const;
    float ReloadTime() const { return FireDelay; }
    // What one shot deals: the upgraded damage, times the gunner's factor while the player mans it.
    float ShotDamage() const;
    HealthManager* Health() const { return _healthManager; }
    IWeaponInteractable* User() const { return _activeMechanic.Get(); }

    // Called by the container when it installs this turret: active, full health, offered to users.
    void Initialize();
    // Re-reads damage and fire delay at the saved upgrade levels.
    void OnUpdateStats();
    // The mechanics manager seats a hired mechanic; he aims and fires on his own.
    void OnStartBotInteract(IWeaponInteractable& mechanic);
    void OnStopBotInteract();
    bool ForBot() const { return _showBotIcon; }
    // One shot at `position` when more than FireDelay has passed since the last one.
    void Fire(Vec3 position);
    // The point on the ground plane y = 0 under a screen point; the origin when the ray misses.
    Vec3 GetWorldPosition(Vec3 screenPosition) const;
    // Where the player's crosshair at a screen point aims: the enemy under it, else that ground point.
    Vec3 AimPoint(Vec3 screenPosition) const;

    void OnStartState(GameProgressionState) override {}
    void OnStopState(GameProgressionState state) override;

    float Damage = 0;
    float FireDelay = 1;
    float LastShootTime = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DeclareRequired(RequiredReferences& refs) const override;

private:
    friend class TurretCamera;
    friend class TurretMechanicAim;
    friend class TurretPlayerSeat;

    void Resolve();
    // Seating: the user is attached at MechanicPlace; unseated he goes back to the turret's parent.
    void StartMechanicInteract(IWeaponInteractable& user);
    void StopMechanicInteract();
    // The user's routine; a new one ends the last, which may not have noticed the leave yet.
    void StartUserRoutine(Routine routine);
    // Yaws the head towards `target` when `turn` > 0; the barrel always pitches to meet it.
    void Aim(Vec3 target, float turn);
    void ShowBotIcon(bool show);
    void OnDeath();
    void Disable();

    IAimingGUI* _aiming = nullptr;
    IDamageableFinder* _damageableFinder = nullptr;
    std::unique_ptr<PlayerInput> _playerInput;
    bool _isPlayer = false;
    Handle<IWeaponInteractable> _activeMechanic;  // a user destroyed in the seat leaves it free
    Plane _plane;
    HealthManager* _healthManager = nullptr;
    Handle<IDamageable> _currentTarget;  // reads as gone once the target is destroyed
    bool _deathSubscribed = false;
    RoutineHandle _userRoutine;
    TurretInteractButton _button{*this};
    TurretCamera _view{*this};
    TurretPlayerSeat _playerSeat{*this};
    TurretMechanicAim _mechanicAim{*this};
};
