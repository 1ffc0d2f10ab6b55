#pragma once
// The one place where combatants look for targets: a large trigger volume that registers the
// damageables whose colliders enter it, one registry per side, and answers range queries.
// Enemies that die leave their registry at the next physics step; player-side members stay until
// their colliders leave and are filtered out by every query.
#include "combat/DamageableRegistry.h"
#include "combat/IDamageableFinder.h"
#include "core/IGameService.h"
#include "platform/Component.h"

class GlobalDamageableTrigger : public Component, public IDamageableFinder, public IGameService {
public:
    void Register() override;

    IDamageable* GetInRang(DamageableType type, Vec3 position, float range, bool orderPosition,
                           bool orderPriority) const override;
    std::vector<IDamageable*> GetAllInRange(DamageableType type, Vec3 position, float range, bool orderPosition,
                                            bool orderPriority) const override;

    // Registry upkeep, as the trigger volume drives it: a live damageable is added to its side's
    // registry (once); Remove takes it out whether alive or not.
    void Add(IDamageable& damageable);
    void Remove(IDamageable& damageable);
    const DamageableRegistry& Registry(DamageableType type) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void FixedUpdate() override;

private:
    DamageableRegistry* RegistryOf(DamageableType type);
    DamageableRegistry _enemyType;
    DamageableRegistry _playerType;
};
