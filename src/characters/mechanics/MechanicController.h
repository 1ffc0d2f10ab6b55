#pragma once
// A hired mechanic: the user of one turret for the rest of the level. The turret seats him and fires
// on its own; when the turret is destroyed he plays "Death", raises OnDeath and is removed 3 s later.
#include "combat/IWeaponInteractable.h"
#include "platform/Component.h"
#include "platform/Event.h"

class Animator;

class MechanicController : public Component, public IWeaponInteractable {
public:
    static constexpr float RemovalDelay = 3.f;

    Event<> OnDeath;

    ::Transform& Transform() override { return transform(); }
    void OnWeaponDestroy() override;
    void StartTrainWeaponInteract() override;
    void EndTrainWeaponInteract() override;

    bool IsDead() const { return _dead; }
    void Awake() override;

private:
    Animator* _animator = nullptr;
    bool _dead = false;
};
