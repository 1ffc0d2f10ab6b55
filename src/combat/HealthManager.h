#pragma once
// Health points of anything that can be hit (player, soldiers, turrets, enemies, barrels).
// Starts at 0 health, so it cannot be hit until its owner calls SetHealth.
#include "combat/IDamageable.h"
#include "core/IUpdater.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/SceneAction.h"

class HealthBar;

class HealthManager : public Component, public IDamageable, public IUpdater {
public:
    // Scene data.
    Transform* _damagePoint = nullptr;  // its world position is AimPosition (own position when unset)
    int32_t _priority = 0;
    bool _gnoreGlobalObjectFinder = false;
    ::DamageableType _damageableType = ::DamageableType::Player;
    SceneAction _onDamage;  // every accepted hit
    SceneAction _onDeath;   // once, when health reaches 0

    Event<float> OnTakeDamage;
    Event<float, Vec3> OnTakeDamageNormal;
    Event<> OnDeath;
    Event<> OnUpdateHealth;

    ::DamageableType DamageableType() const override { return _damageableType; }
    bool IgnoreGlobalObjectFinder() const override { return _gnoreGlobalObjectFinder; }
    int32_t Priority() const override { return _priority; }
    bool CanDamage() const override { return Health > 0; }
    Vec3 AimPosition() const override;
    void TakeDamage(float damage, Vec3 impulse) override;

    bool IsAlive() const { return Health > 0; }
    // "Player", "Enemy", or "Prop" for an enemy-side thing no finder offers (a barrel): the event
    // stream's name of the side, so counts of enemies and kills leave props out.
    const char* SideName() const;
    // Sets full and current health and raises OnUpdateHealth; also revives a dead damageable.
    void SetHealth(float health);
    void GlobalUpdate(float deltaTime) override;
    HealthBar* healthBar() const;

    float TotalHealth = 0;
    float Health = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<HealthBar> _healthBar;
};
