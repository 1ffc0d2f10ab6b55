#include "characters/mechanics/MechanicController.h"

#include "platform/EventStream.h"
#include "platform/Scene.h"
#include "platform/animation/Animator.h"

void MechanicController::Awake() { _animator = GetComponent<Animator>(); }

void MechanicController::StartTrainWeaponInteract() {
    if (_animator) _animator->SetBool("IsTrainWeaponInteract", true);
}

void MechanicController::EndTrainWeaponInteract() {
    if (_animator) _animator->SetBool("IsTrainWeaponInteract", false);
}

void MechanicController::OnWeaponDestroy() {
    if (_dead) return;  // a turret dies once; a second call must not lose a second hire
    _dead = true;
    if (_animator) _animator->SetTrigger("Death");
    scene()->Destroy(gameObject(), RemovalDelay);
    // He has no health of his own: his death on the train's side is reported here.
    if (EventStream::Active()) EventStream::Emit("death", {{"kind", "mechanic"}, {"side", "Player"}});
    OnDeath.Invoke();
}
