#include "combat/TrainWeapon.h"

#include <algorithm>
#include <cmath>

#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "combat/IAimingGUI.h"
#include "combat/IDamageableFinder.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/FightEvents.h"
#include "combat/WeaponShooting.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/InteractData.h"
#include "platform/EventStream.h"
#include "platform/RequiredReferences.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "props/GCPlayerTriggerEvent.h"
#include "props/IPlayerBody.h"
#include "util/EnumNames.h"
#include "util/LookAtMyTarget.h"
#include "util/PlayerInput.h"
#include "util/View.h"

namespace {
// A mechanic fires only when the barrel points within this many degrees of the target.
constexpr float FireAngle = 20.f;
}  // namespace

TrainWeapon::TrainWeapon() = default;
TrainWeapon::~TrainWeapon() = default;

Vec3 TrainWeapon::Position() const { return transform().position(); }
int TrainWeapon::ActivationLevel() const { return _config->ActivationLevel(); }

void TrainWeapon::DeclareRequired(RequiredReferences& refs) const {
    refs.Require("_config", _config.get());
    refs.Require("_shootingModule", _shootingModule);
    refs.Require("_horizontalHandler", _horizontalHandler);
    refs.Require("MechanicPlace", MechanicPlace);
    if (HasAllFlags(_userID, WeaponTrainUserType::Player)) {
        refs.Require("_playerTrigger", _playerTrigger);
        refs.Require("_camera", _camera);
    }
    if (_showBotIcon && HasAllFlags(_userID, WeaponTrainUserType::Bot)) refs.Require("_botIcon", _botIcon);
}

void TrainWeapon::Awake() {
    if (_playerTrigger) {
        _playerTrigger->OnPlayerEnter.Add([this](IPlayerBody* p) { OnPlayerEnterZone(p); });
        _playerTrigger->OnPlayerExit.Add([this](IPlayerBody*) { OnPlayerExitZone(); });
    }
    _plane = Plane(Vec3(0.f, 1.f, 0.f), Vec3(0.f));
}

void TrainWeapon::Start() {
    if (GameStatesManager* states = GameStatesManager::Current()) states->Sub(this);
    Resolve();
}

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
        _healthManager->SetHealth(_config->Health());
        // Once per turret: it comes before the container's handler, which subscribes after us.
        if (!_deathSubscribed) _healthManager->OnDeath.Add([this] { OnDeath(); });
        _deathSubscribed = true;
    }
    OnUpdateStats();
    if (IsFree()) ShowBotIcon(true);
}

void TrainWeapon::OnUpdateStats() {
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

void TrainWeapon::ShowButton(const std::string& sprite, std::function<void()> onClick) {
    if (Signal* signal = Signal::Current()) signal->Fire(InteractData{gameObject(), sprite, true, std::move(onClick)});
}

void TrainWeapon::HideButton() {
    if (Signal* signal = Signal::Current()) signal->Fire(InteractData{gameObject(), "", false, {}});
}

void TrainWeapon::OnPlayerEnterZone(IPlayerBody* body) {
    // The player takes the seat like any other user, through the seat protocol it implements.
    IWeaponInteractable* player = dynamic_cast<IWeaponInteractable*>(body);
    if (!IsFree() || !HasAllFlags(_userID, WeaponTrainUserType::Player) || !player) return;
    if (_healthManager && !_healthManager->IsAlive()) return;
    ShowButton(_config->StartInteractIcon(), [this, player] { OnStartPlayerInteract(player); });
}

void TrainWeapon::OnPlayerExitZone() {
    if (IsFree()) HideButton();
}

void TrainWeapon::OnStartPlayerInteract(IWeaponInteractable* player) {
    if (!IsFree()) return;  // a stale button press after somebody else took the seat
    HideButton();
    ShowButton(_config->StopInteractIcon(), [this, player] { OnStopPlayerInteract(player); });
    if (_camera) _camera->SetActive(true);
    HoldOwnBarHidden(true);
    StartMechanicInteract(*player);
    _isPlayer = true;
    StopRoutine(_userRoutine);  // the last user's routine may not have noticed the leave yet
    _userRoutine = StartRoutine(PlayerRoutine());
}

Routine TrainWeapon::PlayerRoutine() {
    if (_aiming) _aiming->Enable();
    while (!IsFree()) {
        if (_aiming) {
            const Vec3 target = GetWorldPosition(_aiming->ScreenPosition());
            Aim(target, 1.f);
            if (_playerInput->Input().Interact()->ReadValue<float>() > 0.f) Fire(target);
        }
        co_await Wait::NextFrame();
    }
    if (_aiming) _aiming->Disable();
}

void TrainWeapon::OnStopPlayerInteract(IWeaponInteractable* player) {
    HideButton();
    const bool alive = !_healthManager || _healthManager->IsAlive();
    if (_playerTrigger && _playerTrigger->Player() && alive)
        ShowButton(_config->StartInteractIcon(), [this, player] { OnStartPlayerInteract(player); });
    StopMechanicInteract();
    if (_aiming) _aiming->Disable();
    HoldOwnBarHidden(false);
    _isPlayer = false;
}

void TrainWeapon::HoldOwnBarHidden(bool hidden) {
    // The bar floats right in front of the turret camera, so the gunner does not see his own.
    if (HealthBar* bar = _healthManager ? _healthManager->healthBar() : nullptr) bar->HoldHidden(hidden);
}

void TrainWeapon::StartMechanicInteract(IWeaponInteractable& user) {
    _activeMechanic = &user;
    user.StartTrainWeaponInteract();
    Transform& seat = *MechanicPlace;
    Transform& t = user.Transform();
    t.SetParent(&seat);
    t.SetPosition(seat.position());
    t.SetForward(seat.forward());
    EventStream::Emit("seat", {{"turret", gameObject()->Path()},
                               {"user", dynamic_cast<IPlayerBody*>(&user) ? "Player" : "Bot"}});
}

void TrainWeapon::StopMechanicInteract() {
    if (!_activeMechanic) return;
    IWeaponInteractable* user = _activeMechanic;
    user->EndTrainWeaponInteract();
    user->Transform().SetParent(transform().parent());
    _activeMechanic = nullptr;
    if (_camera) _camera->SetActive(false);
}

void TrainWeapon::OnStartBotInteract(IWeaponInteractable& mechanic) {
    ShowBotIcon(false);
    StartMechanicInteract(mechanic);
    StopRoutine(_userRoutine);
    _userRoutine = StartRoutine(MechanicRoutine());
}

void TrainWeapon::OnStopBotInteract() {
    StopMechanicInteract();
    if (IsFree()) ShowBotIcon(true);
}

Routine TrainWeapon::MechanicRoutine() {
    const IDamageable* reported = nullptr;  // the target is asked for every frame; a change is news
    while (!IsFree()) {
        _currentTarget.Reset();
        while (!_currentTarget) {
            if (_damageableFinder)
                _currentTarget = _damageableFinder->GetInRang(DamageableType::Enemy, Position(), Range, true, false);
            if (_currentTarget && _currentTarget != reported) {
                reported = _currentTarget.Get();
                // The object's path is built only for an open event stream: a horde's guns aim every frame.
                if (EventStream::Active()) FightEvents::Target(EnumName(_weaponID), gameObject()->Path(), reported);
            }
            co_await Wait::NextFrame();
            if (IsFree()) co_return;
        }
        // The target may have been destroyed while the turret waited for the next frame.
        if (IDamageable* target = _currentTarget.Get(); target && target->CanDamage()) {
            const Vec3 aim = target->AimPosition();
            Vec3 flat = aim;
            flat.y = _horizontalHandler->position().y;
            LookAtMyTarget::LookAtThis(*_horizontalHandler, flat, _rotationSpeed * Time::deltaTime());
            const Vec3 forward = _horizontalHandler->forward();
            const Vec3 toTarget = flat - _horizontalHandler->position();
            const float lengths = glm::length(forward) * glm::length(toTarget);
            const bool degenerate = lengths < 1e-15f;
            const float angle =
                degenerate ? 0.f : glm::degrees(std::acos(std::clamp(glm::dot(forward, toTarget) / lengths, -1.f, 1.f)));
            if (degenerate || angle < FireAngle) {
                Aim(aim, 0.f);
                Fire(aim);
            }
        }
        co_await Wait::NextFrame();
    }
}

void TrainWeapon::Aim(Vec3 target, float turn) {
    if (turn > 0.f) {
        Vec3 flat = target;
        flat.y = _horizontalHandler->position().y;
        if (glm::length(flat - _horizontalHandler->position()) > 1e-4f) _horizontalHandler->LookAt(flat);
    }
    // The barrel pitches towards the aim point so the muzzle ray meets what stands there.
    if (_barrel && glm::length(target - _barrel->position()) > 1e-4f) _barrel->LookAt(target);
}

float TrainWeapon::ShotDamage() const {
    return _isPlayer ? Damage * _config->GunnerDamage() : Damage;
}

void TrainWeapon::Fire(Vec3 position) {
    if (!(Time::time() - LastShootTime > FireDelay)) return;
    _shootingModule->Shoot(_shootingModule->MuzzleForward(), position, ShotDamage());
    LastShootTime = Time::time();
    _onFire.Invoke();
    if (EventStream::Active()) FightEvents::Shot(EnumName(_weaponID), gameObject()->Path());
}

Vec3 TrainWeapon::GetWorldPosition(Vec3 screenPosition) const {
    Camera* camera = Camera::main();
    if (!camera) return Vec3(0.f);
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    float enter = 0.f;
    if (_plane.Raycast(ray, enter) && enter > 0.f) return ray.GetPoint(enter);
    return Vec3(0.f);
}

void TrainWeapon::OnDeath() {
    if (IWeaponInteractable* user = _activeMechanic) {
        user->OnWeaponDestroy();
        if (_isPlayer) OnStopPlayerInteract(user);
        else StopMechanicInteract();
    }
    Disable();
}

void TrainWeapon::Disable() {
    if (IsFree()) ShowBotIcon(false);
    HideButton();
    gameObject()->SetActive(false);
}
