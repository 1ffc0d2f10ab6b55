/*
 * Joins two saved levels with one shared table. Level, price and permission queries go through a
 * short-lived Track, while the stats are read from the table directly. An upgrade call passes its
 * Track to Raise, which invokes OnUpgrade only if the step was made, and listeners then fetch the
 * new stats themselves.
 */
#pragma once
// The player's health and damage upgrade levels, turned into stats through the upgrade table.
// OnUpgrade tells the player controller after every step.
#include <memory>

#include "characters/player/IPlayerUpgradeManager.h"
#include "characters/player/PlayerUpgradeConfig.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "save/IntSaveData.h"
#include "save/UpgradeTrack.h"

class PlayerUpgradeManager : public Component, public IPlayerUpgradeManager, public IGameService {
public:
    // Scene data.
    IntSaveData _healthLevel;
    // Selects both the damage and the melee weapon, so one damage step can change the two
    // together.
    IntSaveData _damageLevel;
    std::shared_ptr<const PlayerUpgradeConfig> _playerUpgradeConfig;  // the table (shared asset)

    // Carries no arguments and does not tell which track moved, so a listener has to reread both.
    Event<> OnUpgrade;

    int PlayerHealthLevel() const override { return HealthTrack().Level(); }
    bool CanUpgradePlayerHealthLevel() const override { return HealthTrack().CanUpgrade(); }
    void UpgradePlayerHealthLevel() override { Raise(HealthTrack()); }
    int UpgradePlayerHealthLevelPrice() const override { return HealthTrack().Price(); }
    int PlayerDamageLevel() const override { return DamageTrack().Level(); }
    bool CanUpgradePlayerDamageLevel() const override { return DamageTrack().CanUpgrade(); }
    void UpgradePlayerDamageLevel() override { Raise(DamageTrack()); }
    int UpgradePlayerDamageLevelPrice() const override { return DamageTrack().Price(); }

    float Health() const;
    float Damage() const;
    CharacterWeaponID Weapon() const;

    // Registers under IPlayerUpgradeManager.
    void Register() override;

private:
    using Track = UpgradeTrack<PlayerUpgradeConfig>;
    // Built anew on each call, so no Track is kept; its table pointer is null when no asset is
    // set.
    Track HealthTrack() const { return {_playerUpgradeConfig.get(), _healthLevel}; }
    Track DamageTrack() const { return {_playerUpgradeConfig.get(), _damageLevel}; }
    void Raise(const Track& track);
    const PlayerUpgradeConfig& Config() const;
};
