#pragma once
// The kind of weapon dealing damage right now ("gatling", "mortar", "tesla", "melee"; "" when
// unknown): set around a hit, so the health that takes it can tell what hit it in the event
// stream (what killed an enemy, in the balance report).
//   DamageSource source("mortar");
//   target->TakeDamage(damage, impulse);
class DamageSource {
public:
    explicit DamageSource(const char* kind) : _previous(_current) { _current = kind; }
    ~DamageSource() { _current = _previous; }
    DamageSource(const DamageSource&) = delete;
    DamageSource& operator=(const DamageSource&) = delete;

    static const char* Current() { return _current; }

private:
    const char* _previous;
    static inline const char* _current = "";
};
