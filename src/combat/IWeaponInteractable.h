#pragma once
// A user of a train turret: the player, or a mechanic who mans it. The turret calls these in the
// order it seats and unseats its user.
class Transform;

class IWeaponInteractable {
public:
    virtual ~IWeaponInteractable() = default;
    // The user's own transform, which the turret attaches below its seat.
    virtual ::Transform& Transform() = 0;
    // The turret under the user was destroyed (a mechanic dies; the player does nothing).
    virtual void OnWeaponDestroy() = 0;
    // The user takes the seat (animator "IsTrainWeaponInteract" on; the player stops walking).
    virtual void StartTrainWeaponInteract() = 0;
    // The user leaves the seat: the reverse.
    virtual void EndTrainWeaponInteract() = 0;
};
