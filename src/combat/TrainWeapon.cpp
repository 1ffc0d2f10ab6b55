/*
 * Runs a turret from installation to death. Initialize sets health and stats and offers the seat;
 * whoever takes it is held in _activeMechanic, and IsFree is read from that handle, so the icon
 * calls depend on when it is set or reset. Shots go through Fire, which keeps the delay and hands
 * the aim point to the shooting module. On death the user is thrown off before the object is
 * deactivated.
 */
#include "combat/TrainWeapon.h"

#include "combat/HealthManager.h"
#include "combat/IAimingGUI.h"
#include "combat/IDamageableFinder.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/FightEvents.h"
#include "combat/WeaponShooting.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "platform/EventStream.h"
#include "platform/RequiredReferences.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "props/GCPlayerTriggerEvent.h"
#include "props/IPlayerBody.h"
#include "util/EnumNames.h"
#include "util/PlayerInput.h"
#include "util/View.h"

TrainWeapon::TrainWeapon() = default;
TrainWeapon::~TrainWeapon() = default;

Vec3 TrainWeapon::Position() const { return transform().position(); }
int TrainWeapon::ActivationLevel() const { return _config->ActivationLevel(); }

void TrainWeapon::DeclareRequired(RequiredReferences& refs) const {
    refs.Require("_config", _config.get());
    refs.Require("_shootingModule", _shootingModule);
    refs.Require("_horizontalHandler", _horizontalHandler);
    refs.Require("MechanicPlace", MechanicPlace);
    // The zone and camera serve the player alone, so a turret for mechanics may leave both empty.
    if (HasAllFlags(_userID, WeaponTrainUserType::Player)) {
        refs.Require("_playerTrigger", _playerTrigger);
        refs.Require("_camera", _camera);
    }
    if (_showBotIcon && HasAllFlags(_userID, WeaponTrainUserType::Bot)) refs.Require("_botIcon", _botIcon);
}

void TrainWeapon::Awake() {
    _playerSeat.ListenToZone();
    _plane = Plane(Vec3(0.f, 1.f, 0.f), Vec3(0.f));
}

void TrainWeapon::Start() {
    if (GameStatesManager* states = GameStatesManager::Current()) states->Sub(this);
    Resolve();
}

// Each part is fetched only while missing, so repeated calls are cheap and a service not found at
// one call is looked up again at the next.
void TrainWeapon::Resolve() {
    // Also called when installed: a user may take the seat before the turret's first frame.
    if (!_playerInput) {
        _playerInput = std::make_unique<PlayerInput>();
        _playerInput->Enable();
    }
    if (!_aiming) _aiming = ServiceLocator::TryGetCurrent<IAimingGUI>();
    if (!_damageableFinder) _damageableFinder = ServiceLocator::TryGetCurrent<IDamageableFinder>();
}

void TrainWeapon::OnDestroy() {
    if (GameStatesManager* states = GameStatesManager::Current()) states->UnSub(this);
}

void TrainWeapon::Initialize() {
    gameObject()->SetActive(true);
    Resolve();
    _healthManager = GetComponent<HealthManager>();
    if (_healthManager) {
        // Runs on each installation, so a turret bought again after its destruction starts at full
        // health.
        _healthManager->SetHealth(_config->Health());
        // Once per turret: it comes before the container's handler, which subscribes after us.
        if (!_deathSubscribed) _healthManager->OnDeath.Add([this] { OnDeath(); });
        _deathSubscribed = true;
    }
    OnUpdateStats();
    if (IsFree()) ShowBotIcon(true);
}

void TrainWeapon::OnUpdateStats() {
    // The two tracks are read apart: damage level 2 with fire rate level 0 takes Damage from row 2
    // and FireDelay from row 0.
    Damage = _config->Damage(_damageLevelData.GetValue());
    FireDelay = _config->FireDelay(_fireRateLevelData.GetValue());
}

void TrainWeapon::OnStopState(GameProgressionState state) {
    if (state == GameProgressionState::Upgrade && _botIcon) _botIcon->Disable();
}

void TrainWeapon::ShowBotIcon(bool show) {
    if (!_showBotIcon || !_botIcon) return;
    if (show) _botIcon->Enable();
    else _botIcon->Disable();
}

void TrainWeapon::StartMechanicInteract(IWeaponInteractable& user) {
    _activeMechanic = &user;
    user.StartTrainWeaponInteract();
    Transform& seat = *MechanicPlace;
    Transform& t = user.Transform();
    // The parent is set before position and facing, so the user ends up exactly on the seat
    // whatever the parenting did to his transform.
    t.SetParent(&seat);
    t.SetPosition(seat.position());
    t.SetForward(seat.forward());
    EventStream::Emit("seat", {{"turret", gameObject()->Path()},
                               {"user", dynamic_cast<IPlayerBody*>(&user) ? "Player" : "Bot"}});
}

void TrainWeapon::StopMechanicInteract() {
    // Kept in a local because the handle is reset below. A user destroyed in the seat reads as
    // null, and there is nobody left to detach.
    IWeaponInteractable* user = _activeMechanic.Get();
    if (!user) return;
    user->EndTrainWeaponInteract();
    user->Transform().SetParent(transform().parent());
    _activeMechanic.Reset();
    _view.SetLive(false);
}

void TrainWeapon::StartUserRoutine(Routine routine) {
    StopRoutine(_userRoutine);
    _userRoutine = StartRoutine(std::move(routine));
}

void TrainWeapon::OnStartBotInteract(IWeaponInteractable& mechanic) {
    ShowBotIcon(false);
    StartMechanicInteract(mechanic);
    StartUserRoutine(_mechanicAim.MechanicRoutine());
}

void TrainWeapon::OnStopBotInteract() {
    StopMechanicInteract();
    // The handle has been reset by now, so IsFree holds and the turret is offered again.
    if (IsFree()) ShowBotIcon(true);
}

void TrainWeapon::Aim(Vec3 target, float turn) {
    if (turn > 0.f) {
        Vec3 flat = target;
        // The target is lifted or lowered to the head's own height, which leaves only yaw. A head
        // at height 2 aiming at (5, 0, 3) looks at (5, 2, 3).
        flat.y = _horizontalHandler->position().y;
        // Looking at its own position would give no direction, so a target this close leaves the
        // head as it is.
        if (glm::length(flat - _horizontalHandler->position()) > 1e-4f) _horizontalHandler->LookAt(flat);
    }
    // The barrel pitches towards the aim point so the muzzle ray meets what stands there.
    if (_barrel && glm::length(target - _barrel->position()) > 1e-4f) _barrel->LookAt(target);
}

float TrainWeapon::ShotDamage() const {
    return _isPlayer ? Damage * _config->GunnerDamage() : Damage;
}

void TrainWeapon::Fire(Vec3 position) {
    // The comparison is strict: with a delay of 1 and the last shot at 10, a call at exactly 11 is
    // refused and one at 11.02 fires. Callers may therefore call this every frame.
    if (!(Time::time() - LastShootTime > FireDelay)) return;
    // The direction comes from the barrel as it stands, the end point from the caller, so Aim
    // should have turned the turret first.
    _shootingModule->Shoot(_shootingModule->MuzzleForward(), position, ShotDamage());
    LastShootTime = Time::time();
    _onFire.Invoke();
    if (EventStream::Active()) FightEvents::Shot(EnumName(_weaponID), gameObject()->Path());
}

Vec3 TrainWeapon::GetWorldPosition(Vec3 screenPosition) const { return _view.GroundPoint(screenPosition); }

Vec3 TrainWeapon::AimPoint(Vec3 screenPosition) const { return _view.AimPoint(screenPosition); }

void TrainWeapon::OnDeath() {
    // The user hears of the loss while still seated; then the player leaves through his own seat,
    // which handles his side, and a mechanic through the plain detach.
    if (IWeaponInteractable* user = _activeMechanic.Get()) {
        user->OnWeaponDestroy();
        if (_isPlayer) _playerSeat.OnStopPlayerInteract(user);
        else StopMechanicInteract();
    }
    Disable();
}

void TrainWeapon::Disable() {
    if (IsFree()) ShowBotIcon(false);
    _button.Hide();
    gameObject()->SetActive(false);
}
