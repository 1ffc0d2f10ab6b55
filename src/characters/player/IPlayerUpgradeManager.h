#pragma once
// The player's two upgrade tracks, as the player upgrade screen sees them. The screen charges the
// money; a step only raises the saved level and tells the player.
class IPlayerUpgradeManager {
public:
    virtual ~IPlayerUpgradeManager() = default;
    virtual int PlayerHealthLevel() const = 0;
    virtual bool CanUpgradePlayerHealthLevel() const = 0;
    virtual void UpgradePlayerHealthLevel() = 0;
    // Price of the next health step.
    virtual int UpgradePlayerHealthLevelPrice() const = 0;
    virtual int PlayerDamageLevel() const = 0;
    virtual bool CanUpgradePlayerDamageLevel() const = 0;
    virtual void UpgradePlayerDamageLevel() = 0;
    // Price of the next damage step.
    virtual int UpgradePlayerDamageLevelPrice() const = 0;
};
