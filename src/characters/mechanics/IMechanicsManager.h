#pragma once
// The hired mechanics, who man free turrets.
class IMechanicsManager {
public:
    virtual ~IMechanicsManager() = default;
    // The saved number of hired mechanics.
    virtual int TotalMechanics() const = 0;
    // Seats the saved mechanics on free bot turrets.
    virtual void Initialize() = 0;
    virtual int AddMechanicPrice() const = 0;
    // Some installed turret accepts a bot and has nobody at it.
    virtual bool CanAddMechanic() const = 0;
    // Saved number + 1, then one mechanic is seated; nothing when CanAddMechanic is false.
    virtual void AddMechanic() = 0;
};
