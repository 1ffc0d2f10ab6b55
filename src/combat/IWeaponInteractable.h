#pragma once
// A user of a train turret: the player, or a mechanic who mans it.
class Transform;

class IWeaponInteractable {
public:
    virtual ~IWeaponInteractable() = default;
    virtual ::Transform& Transform() = 0;
    virtual void StartTrainWeaponInteract() = 0;
    virtual void EndTrainWeaponInteract() = 0;
    // The turret this user mans was destroyed.
    virtual void OnWeaponDestroy() = 0;
};
