#pragma once
// Base of every enemy (zombie, tank): a pooled component wired to its HealthManager, ticked by the
// frame updater while enabled, and initialised by the spawner each time it is handed out.
#include <string>

#include "core/CorePoolElement.h"
#include "core/IUpdater.h"
#include "platform/Event.h"
#include "platform/Math.h"

class HealthManager;
class IDamageableFinder;

class EnemyBehaviour : public CorePoolElement, public IUpdater {
public:
    // Scene data.
    float _totalHealth = 10.f;
    float JumpH = 10.f;       // height of the jumps onto (and off) the train
    float JumpScale = 0.75f;  // uniform scale a zombie shrinks to while it boards

    HealthManager* healthManager() const { return _healthManager; }
    IDamageableFinder* DamageableFinder = nullptr;
    float DeltaTime = 0.f;
    Vec3 StartScale{1.f};
    Vec3 LastDamageNormal{0.f};
    // Raised by the killing hit, before the death sequence starts.
    Event<EnemyBehaviour*> OnKilled;
    // Raised once the enemy has finished dying and has deactivated itself.
    Event<EnemyBehaviour*> OnDeathEvent;

    // Called by the spawner each time it hands the instance out: full health, the creation scale,
    // then the concrete enemy's initialisation.
    void CustomAwake();
    void GlobalUpdate(float deltaTime) override;

    // The train has passed the pre-finish marker / the defence phase has ended.
    virtual void OnPreFinish(float preFinishSpeed, float preFinishDeaccelerationSpeed) = 0;
    virtual void OnFinish() = 0;
    // True from the killing hit until the enemy is handed back: finish and pre-finish leave it alone.
    virtual bool IsDying() const = 0;
    // Whether the object is an enemy that is out and alive. Enemy-side props (barrels) are no
    // enemies: they can be hit but nobody counts or hunts them.
    static bool IsLivingEnemy(const GameObject& go);
    // Whether this enemy is out and alive.
    bool IsLiving() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A state change on the event stream, under the enemy's template name.
    void ReportState(const std::string& from, const std::string& to) const;
    virtual void OnInitialize() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnTakeDamage(float /*damage*/) {}
    virtual void OnDeath() = 0;

private:
    HealthManager* _healthManager = nullptr;
};
