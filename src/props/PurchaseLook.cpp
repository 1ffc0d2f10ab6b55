/*
 * A purchase signal aims the shot at the bought object, activates it and starts a timed routine.
 * The shot object's active flag is the only record that a look is running. The routine's timeout,
 * the player's walking and leaving the Upgrade state all finish through End.
 */
#include "props/PurchaseLook.h"

#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/PurchaseShown.h"
#include "platform/GameObject.h"
#include "platform/camera/VirtualCamera.h"
#include "util/PlayerInput.h"

namespace {
bool AtTheStation() {
    const GameStatesManager* states = GameStatesManager::Current();
    return states && states->CurrentProgressionState() == GameProgressionState::Upgrade;
}
}  // namespace

PurchaseLook::PurchaseLook() = default;
PurchaseLook::~PurchaseLook() = default;

void PurchaseLook::DeclareSignals(SignalHandlers& h) { h.On(this, &PurchaseLook::OnPurchase); }

void PurchaseLook::Start() {
    if (_shot) _shot->gameObject()->SetActive(false);
    _input = std::make_unique<PlayerInput>();
    _input->Enable();
}

void PurchaseLook::Update() {
    if (!IsLooking()) return;
    // Tilt is the stick vector's length, so direction does not matter: (0.15, 0.15) gives about
    // 0.21 and ends the look.
    const bool walking = _input && glm::length(_input->Input().Movement()->ReadValue<Vec2>()) > WalkAway;
    if (walking || !AtTheStation()) End();
}

void PurchaseLook::OnPurchase(const PurchaseShown& data) {
    if (!_shot || !data.Bought || !AtTheStation()) return;
    _shot->SetFollow(data.Bought);
    _shot->SetLookAt(data.Bought);
    // A second purchase during a look restarts it on the new object.
    _routine.Stop();
    _shot->gameObject()->SetActive(true);
    _routine = StartRoutine(LookRoutine());
}

bool PurchaseLook::IsLooking() const { return _shot && _shot->gameObject()->activeSelf(); }

Routine PurchaseLook::LookRoutine() {
    // With a 0.5 s blend and the default hold, the look ends after 1.3 s.
    co_await Wait::Seconds(_shot->blendIn + _holdSeconds);
    End();
}

void PurchaseLook::End() {
    // Without this, a look cut short would leave its timer running, and that could end a later
    // look early.
    _routine.Stop();
    if (_shot) _shot->gameObject()->SetActive(false);
}
