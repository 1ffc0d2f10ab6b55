/*
 * Connects a pooled enemy to the frame updater and to its health events, and leaves the behaviour
 * itself to the concrete enemy's hooks. Awake wires the listeners and records the scale;
 * CustomAwake relies on both at each hand-out to undo what the previous use changed. Enabling and
 * disabling decide whether GlobalUpdate is ticked.
 */
#include "enemies/EnemyBehaviour.h"

#include "combat/FightEvents.h"
#include "combat/HealthManager.h"
#include "combat/IDamageableFinder.h"
#include "core/ServiceLocator.h"
#include "core/Updater.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

void EnemyBehaviour::Awake() {
    _healthManager = GetComponent<HealthManager>();
    StartScale = transform().localScale();
    if (!_healthManager) return;
    // Hit listeners run before death listeners, so the killing hit's direction is known in OnDeath.
    _healthManager->OnTakeDamageNormal.Add([this](float damage, Vec3 normal) {
        LastDamageNormal = normal;
        OnTakeDamage(damage);
    });
    _healthManager->OnDeath.Add([this] {
        // Raised first so that a listener sees the enemy's state before OnDeath can change it;
        // EnemyManager reads the boarding state there.
        OnKilled.Invoke(this);
        OnDeath();
    });
}

void EnemyBehaviour::OnEnable() { Updater::Add(this); }

void EnemyBehaviour::OnDisable() { Updater::Remove(this); }

void EnemyBehaviour::CustomAwake() {
    DamageableFinder = ServiceLocator::Current()->Get<IDamageableFinder>();
    if (_healthManager) _healthManager->SetHealth(_totalHealth);
    // A pooled instance may come back still shrunk from boarding, so the scale recorded in Awake
    // is restored before OnInitialize.
    transform().SetLocalScale(StartScale);
    OnInitialize();
}

void EnemyBehaviour::GlobalUpdate(float deltaTime) {
    DeltaTime = deltaTime;
    OnUpdate();
}

bool EnemyBehaviour::IsLivingEnemy(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    const auto* enemy = go.GetComponent<EnemyBehaviour>();
    return enemy && enemy->IsLiving();
}

bool EnemyBehaviour::IsLiving() const {
    return gameObject()->activeInHierarchy() && _healthManager && _healthManager->IsAlive();
}

void EnemyBehaviour::ReportState(const std::string& from, const std::string& to) const {
    FightEvents::State(SourcePrefab ? SourcePrefab->name : std::string("enemy"), gameObject()->name(), from, to);
}
