/*
 * Holds an object's health and turns each accepted hit into a fixed sequence: stream record,
 * damage listeners, then at zero the death record and death listeners. While enabled it sits on
 * the frame updater, which passes the health fraction to the bar.
 */
#include "combat/HealthManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "combat/DamageSource.h"
#include "combat/FightEvents.h"
#include "combat/HealthBar.h"
#include "core/Updater.h"
#include "platform/EventStream.h"

using FightEvents::KindOf;

const char* HealthManager::SideName() const {
    if (_damageableType != ::DamageableType::Enemy) return "Player";
    return _gnoreGlobalObjectFinder ? "Prop" : "Enemy";
}

Vec3 HealthManager::AimPosition() const {
    return _damagePoint ? _damagePoint->position() : transform().position();
}

HealthBar* HealthManager::healthBar() const { return _healthBar.Get(); }

void HealthManager::Awake() { _healthBar = GetComponentInChildren<HealthBar>(true); }

void HealthManager::OnEnable() { Updater::Add(this); }

void HealthManager::OnDisable() { Updater::Remove(this); }

void HealthManager::SetHealth(float health) {
    TotalHealth = health;
    Health = health;
    OnUpdateHealth.Invoke();
}

void HealthManager::TakeDamage(float damage, Vec3 impulse) {
    // The negated test also turns away NaN health; a dead object takes no hit and raises nothing.
    if (!(Health > 0)) return;
    // Clamped at 0, while the record keeps the full amount: 8 damage on 5 health reports amount 8,
    // health 0.
    Health = std::max(Health - damage, 0.f);
    if (EventStream::Active())
        EventStream::Emit("damage", {{"unit", KindOf(gameObject()->name())},
                                     {"kind", SideName()},
                                     {"object", gameObject()->name()},
                                     {"amount", damage},
                                     {"health", Health},
                                     {"source", DamageSource::Current()}});
    _onDamage.Invoke();
    OnTakeDamage.Invoke(damage);
    OnTakeDamageNormal.Invoke(damage, impulse);
    OnUpdateHealth.Invoke();
    // Reads Health again after the listeners, so one that restored it prevents the death.
    if (Health > 0) return;
    // This also zeroes the bar's stored value, so the next update with fraction 0 sees no change
    // and leaves it hidden.
    if (HealthBar* bar = _healthBar.Get()) bar->DisableBar();
    // The spawner reports enemy deaths with their template; the train's side is reported here.
    if (_damageableType != ::DamageableType::Enemy && EventStream::Active())
        EventStream::Emit("death", {{"kind", KindOf(gameObject()->name())}, {"side", "Player"}});
    _onDeath.Invoke();
    OnDeath.Invoke();
}

void HealthManager::GlobalUpdate(float) {
    if (HealthBar* bar = _healthBar.Get()) bar->UpdateData(Health / TotalHealth);
}
