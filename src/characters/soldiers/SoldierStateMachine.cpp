/*
 * While the component is enabled, the updater calls GlobalUpdate, which runs the handler of the
 * current state; the handlers switch state through TransitionToState, and the enter and exit hooks
 * swap weapons, animations and timers. SCAN stores its find in _currentTarget, which SHOOTING and
 * MELEE read every frame before falling back to SCAN. From outside, UpdateData re-equips the
 * soldier and MoveToPlace sends it walking, while the health manager's death event leads to DEATH.
 * _activeWeapon records which weapon is in hand and so decides the poses.
 */
#include "characters/soldiers/SoldierStateMachine.h"

#include <algorithm>
#include <limits>

#include "characters/player/CharacterAnimatorController.h"
#include "characters/soldiers/SoldierPlace.h"
#include "combat/FightEvents.h"
#include "combat/HealthManager.h"
#include "combat/IDamageableFinder.h"
#include "combat/MeleeWeapon.h"
#include "combat/RangedWeapon.h"
#include "combat/WeaponUtils.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Updater.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {
// Where a removed body is parked, out of every range query.
constexpr Vec3 Parking{999.f, 999.f, 999.f};
}  // namespace

// Has to run before UpdateData: SoldiersManager::Spawn asks for Health() and sends the stats right
// after instantiating, and the equip methods search the lists filled here.
void SoldierStateMachine::Awake() {
    _animator = GetComponent<CharacterAnimatorController>();
    _healthManager = GetComponent<HealthManager>();
    _rangedWeapons = gameObject()->GetComponentsInChildren<RangedWeapon>(true);
    _meleeWeapons = gameObject()->GetComponentsInChildren<MeleeWeapon>(true);
}

void SoldierStateMachine::Start() {
    _damageableFinder = ServiceLocator::Current()->Get<IDamageableFinder>();
    // After the soldiers manager's own subscription, made when it spawned this soldier.
    if (_healthManager) _healthManager->OnDeath.Add([this] { OnDeath(); });
}

void SoldierStateMachine::OnEnable() { Updater::Add(this); }

void SoldierStateMachine::OnDisable() { Updater::Remove(this); }

void SoldierStateMachine::UpdateData(float health, float fireDelay, float fireDamage, float meleeDamage,
                                     CharacterWeaponID rangedWeaponID, CharacterWeaponID meleeWeaponID) {
    _health = health;
    _fireDelay = fireDelay;
    _fireDamage = fireDamage;
    _meleeDamage = meleeDamage;
    if (_healthManager) _healthManager->SetHealth(health);

    // The ranged weapon goes first because EquipMelee looks at _activeWeapon: once a ranged id is
    // set there, the blade is only remembered for later.
    EquipRanged(rangedWeaponID);
    EquipMelee(meleeWeaponID);
}

// An id the soldier carries no weapon for leaves the previous one equipped.
void SoldierStateMachine::EquipRanged(CharacterWeaponID id) {
    auto found = std::find_if(_rangedWeapons.begin(), _rangedWeapons.end(), [&](RangedWeapon* w) { return w->WeaponID() == id; });
    if (found == _rangedWeapons.end()) return;
    // The old weapon is disabled before the new one is enabled, so equipping the same weapon again
    // leaves it enabled.
    if (_rangedWeapon) _rangedWeapon->Disable();
    _rangedWeapon = *found;
    _rangedWeapon->Enable();
    _activeWeapon = id;
    // Restarts the behaviour from IDLE, which leads back to SCAN in the defence phase.
    TransitionToState(SoldierStates::IDLE);
}

void SoldierStateMachine::EquipMelee(CharacterWeaponID id) {
    auto found = std::find_if(_meleeWeapons.begin(), _meleeWeapons.end(), [&](MeleeWeapon* w) { return w->WeaponID() == id; });
    if (found == _meleeWeapons.end()) return;
    if (_meleeWeapon) _meleeWeapon->Disable();
    _meleeWeapon = *found;
    if (HoldsRanged()) return;  // the blade stays hidden while the gun is in hand
    _meleeWeapon->Enable();
    _activeWeapon = id;
    TransitionToState(SoldierStates::IDLE);
}

void SoldierStateMachine::MoveToPlace(SoldierPlace* place) {
    if (CurrentState() == SoldierStates::DEATH || !place) return;
    // Releasing comes before taking, so a soldier sent to the place it already holds still ends up
    // holding it.
    if (Place) Place->Release();
    Place = place;
    place->Take(gameObject());
    TransitionToState(SoldierStates::MOVETOPLACE);
}

bool SoldierStateMachine::CanEnter(SoldierStates to) const {
    // DEATH is the last state declared, so anything above it is invalid. The unsigned cast catches
    // negative values too: -1 becomes 4294967295.
    if (static_cast<uint32_t>(to) <= static_cast<uint32_t>(SoldierStates::DEATH)) return true;
    Log::Error("OnStateEnter: Invalid state " + EnumName(to));
    return false;
}

void SoldierStateMachine::GlobalUpdate(float deltaTime) { OnStateUpdate(CurrentState(), deltaTime); }

bool SoldierStateMachine::HoldsRanged() const { return WeaponUtils::Class(_activeWeapon) == WeaponClass::Ranged; }

// Without a game states manager the soldier counts as outside the defence phase and stays idle.
bool SoldierStateMachine::InDefence() const {
    GameStatesManager* states = GameStatesManager::Current();
    return states && states->CurrentProgressionState() == GameProgressionState::Defence;
}

void SoldierStateMachine::IdleAnimation() {
    if (_animator)
        _animator->StartAnimation(HoldsRanged() ? CharacterAnimatorController::RifleAimingIdle : CharacterAnimatorController::MeleeIdle);
}

void SoldierStateMachine::RunAnimation() {
    if (_animator)
        _animator->StartAnimation(HoldsRanged() ? CharacterAnimatorController::RifleAimingRun : CharacterAnimatorController::MeleeRun);
}

// Infinity for a missing target fails both the MeleeDistance and the MeleeReach comparison, so
// callers need no separate check.
float SoldierStateMachine::DistanceToTarget() const {
    const IDamageable* target = _currentTarget.Get();
    return target ? glm::distance(target->AimPosition(), transform().position()) : std::numeric_limits<float>::infinity();
}

void SoldierStateMachine::OnStateEnter(SoldierStates state) {
    switch (state) {
        case SoldierStates::IDLE:
            // In defence the soldier moves straight on to SCAN. The idle pose is still started
            // afterwards, because SCAN starts no animation of its own.
            if (InDefence()) TransitionToState(SoldierStates::SCAN);
            IdleAnimation();
            break;
        case SoldierStates::SCAN: break;
        case SoldierStates::SHOOTING:
            if (_meleeWeapon) _meleeWeapon->Disable();
            if (_rangedWeapon) {
                _rangedWeapon->Enable();
                // Must be set before IdleAnimation, which picks the rifle or the melee pose from
                // _activeWeapon.
                _activeWeapon = _rangedWeapon->WeaponID();
            }
            IdleAnimation();
            // Starts the shooting spell: with _rescanTime at 3, Shoot goes back to SCAN once more
            // than 3 s have passed, so a better target can be picked.
            _lastRescanTime = Time::time();
            break;
        case SoldierStates::MELEE:
            if (_meleeWeapon) {
                _meleeWeapon->Enable();
                // As in SHOOTING, the weapon in hand is recorded before the pose is chosen. A
                // soldier without a melee weapon keeps its former _activeWeapon.
                _activeWeapon = _meleeWeapon->WeaponID();
            }
            if (_rangedWeapon) _rangedWeapon->Disable();
            IdleAnimation();
            break;
        case SoldierStates::MOVETOPLACE: RunAnimation(); break;
        case SoldierStates::DEATH:
            if (_animator) _animator->StartAnimation(CharacterAnimatorController::Death);
            // Removal counts this down while the body lies in place.
            _disableTimer = BodyRemovalDelay;
            break;
        default: Log::Error("OnStateEnter: Invalid state " + EnumName(state));
    }
}

void SoldierStateMachine::OnStateUpdate(SoldierStates state, float deltaTime) {
    switch (state) {
        case SoldierStates::IDLE:
            // Checked every frame, so a soldier already idle when the defence phase begins starts
            // scanning without any signal.
            if (InDefence()) TransitionToState(SoldierStates::SCAN);
            break;
        case SoldierStates::SCAN: Search(); break;
        case SoldierStates::SHOOTING: Shoot(); break;
        case SoldierStates::MELEE: Swing(); break;
        case SoldierStates::MOVETOPLACE: Walk(deltaTime); break;
        case SoldierStates::DEATH: Removal(deltaTime); break;
        default: Log::Error("OnStateUpdate: Invalid state " + EnumName(state));
    }
}

void SoldierStateMachine::OnStateExit(SoldierStates state) {
    switch (state) {
        case SoldierStates::IDLE: IdleAnimation(); break;
        case SoldierStates::SCAN:
        case SoldierStates::SHOOTING:
        case SoldierStates::DEATH: break;
        case SoldierStates::MELEE:
            // Ends the damage begun by StartDamage, so that it does not carry on into the next
            // state.
            if (_meleeWeapon) _meleeWeapon->StopDamage();
            break;
        case SoldierStates::MOVETOPLACE: IdleAnimation(); break;
        default: Log::Error("OnStateExit: Invalid state " + EnumName(state));
    }
}

void SoldierStateMachine::Search() {
    const float now = Time::time();
    // Spaces out the range queries: after a scan at 10.0 s, one at 10.05 s is skipped. The time is
    // stored even when nothing is found, so an empty field is not searched every frame.
    if (!(now - _lastScanTime > _scanDealy)) return;
    _lastScanTime = now;
    IDamageable* target =
        _damageableFinder ? _damageableFinder->GetInRang(DamageableType::Enemy, transform().position(), _attackRange, true, false)
                          : nullptr;
    if (!target) return;
    _currentTarget = target;
    if (EventStream::Active()) FightEvents::Target("Soldier", gameObject()->Path(), target);
    // An enemy at 2.5 is met with melee, one at exactly 3 with shooting.
    TransitionToState(DistanceToTarget() < MeleeDistance ? SoldierStates::MELEE : SoldierStates::SHOOTING);
}

void SoldierStateMachine::Shoot() {
    const float now = Time::time();
    // The handle is tested first, so CanDamage is not called on a target that has been destroyed.
    if (!_currentTarget || !_currentTarget->CanDamage() || now - _lastRescanTime > _rescanTime) {
        TransitionToState(SoldierStates::SCAN);
        return;
    }
    // Switching to melee still lets this frame's shot go off.
    const Vec3 aim = _currentTarget->AimPosition();
    if (DistanceToTarget() < MeleeDistance) TransitionToState(SoldierStates::MELEE);
    // _lastShootingTime is kept across states, so a rescan does not reset the fire delay. With a
    // delay of 1, a shot at 10.0 s allows the next only after 11.0 s.
    if (_rangedWeapon && now - _lastShootingTime > _fireDelay) {
        _rangedWeapon->Fire(aim - _rangedWeapon->MuzzlePosition(), _fireDelay, _fireDamage);
        if (_animator) _animator->StartAnimation(CharacterAnimatorController::RifleShoot);
        _lastShootingTime = now;
        if (EventStream::Active()) FightEvents::Shot("Soldier", gameObject()->Path());
    }
}

void SoldierStateMachine::Swing() {
    // MeleeReach is a little larger than MeleeDistance, so an enemy hovering around 3 does not
    // flip the soldier between states: melee entered at 2.9 goes on at 3.1 and ends at 3.2.
    if (_currentTarget && _currentTarget->CanDamage() && DistanceToTarget() < MeleeReach) {
        const float now = Time::time();
        if (now - _lastStartDamageTime > SwingInterval) {
            if (_animator) _animator->StartAnimation(CharacterAnimatorController::MeleeAttack);
            if (_meleeWeapon) _meleeWeapon->StartDamage(_meleeDamage);
            _lastStartDamageTime = now;
        }
        // Between swings the soldier stays in MELEE and waits while the target remains in reach.
        return;
    }
    TransitionToState(SoldierStates::SCAN);
}

void SoldierStateMachine::Walk(float deltaTime) {
    if (!Place) return;
    const Vec3 at = transform().position();
    // Read anew every frame, so the soldier keeps heading for the place even if it moves.
    const Vec3 to = Place->Position();
    const float remaining = glm::distance(at, to);
    // Snaps the last stretch, so the soldier stands exactly on the place and faces its way.
    // Returning here also keeps the division by remaining below away from zero.
    if (remaining < ArriveDistance) {
        transform().SetPosition(to);
        transform().SetRotation(Place->Rotation());
        TransitionToState(SoldierStates::IDLE);
        return;
    }
    // The cap prevents overshooting: a 0.1 s frame allows a step of 0.5, but with 0.3 left the
    // soldier moves 0.3 and arrives on the next update.
    const float step = std::min(WalkSpeed * deltaTime, remaining);
    transform().SetPosition(at + (to - at) / remaining * step);
    transform().LookAt(to);
}

// Runs once per update in DEATH. Starting from 2 s, updates of 0.5 s remove the body on the
// fourth, when the timer reaches 0.
void SoldierStateMachine::Removal(float deltaTime) {
    _disableTimer -= deltaTime;
    if (_disableTimer > 0.f) return;
    transform().SetPosition(Parking);
    gameObject()->SetActive(false);
}

// From here on GlobalUpdate runs only Removal, so the soldier no longer scans, fights or walks,
// and MoveToPlace ignores it.
void SoldierStateMachine::OnDeath() {
    if (_animator) _animator->StartAnimation(CharacterAnimatorController::Death);
    TransitionToState(SoldierStates::DEATH);
}
