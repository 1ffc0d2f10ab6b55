/*
 * Keeps each member in two lists: _members, sorted by pointer for fast membership tests, and
 * _order, which holds the adding order and the object id that reveals a destroyed member. Add,
 * Remove and KeepDamageable update both and invalidate the snapshot, which Refresh rebuilds from
 * _order at the next ranged query.
 */
#include "combat/DamageableRegistry.h"

#include <algorithm>
#include <limits>

#include "platform/Time.h"

bool DamageableRegistry::Add(IDamageable* damageable) {
    if (!damageable) return false;
    const auto at = std::lower_bound(_members.begin(), _members.end(), damageable);
    if (at != _members.end() && *at == damageable) return false;
    _members.insert(at, damageable);
    // Keeps generation 0 when the cast fails, so Exists counts such a member as present until it
    // is removed.
    ObjectRegistry::Id id;
    if (auto* object = dynamic_cast<EngineObject*>(damageable)) id = object->ObjectId();
    _order.push_back({damageable, id});
    Invalidate();
    return true;
}

bool DamageableRegistry::Remove(IDamageable* damageable) {
    if (!Forget(damageable)) return false;
    auto it = std::find_if(_order.begin(), _order.end(), [&](const Entry& e) { return e.damageable == damageable; });
    if (it != _order.end()) _order.erase(it);
    Invalidate();
    return true;
}

void DamageableRegistry::KeepDamageable() {
    Invalidate();
    std::erase_if(_order, [this](const Entry& e) {
        // Exists must come first: CanDamage may not be called on a destroyed object. Forget only
        // compares the pointer, so it can take either kind.
        if (Exists(e) && e.damageable->CanDamage()) return false;
        Forget(e.damageable);
        return true;
    });
}

bool DamageableRegistry::Forget(IDamageable* damageable) {
    const auto at = std::lower_bound(_members.begin(), _members.end(), damageable);
    if (at == _members.end() || *at != damageable) return false;
    _members.erase(at);
    return true;
}

bool DamageableRegistry::Exists(const Entry& e) {
    return e.object.generation == 0 || ObjectRegistry::Resolve(e.object) != nullptr;
}

void DamageableRegistry::Refresh() const {
    // Later queries in a frame reuse the snapshot, so a member that moves in between is still
    // measured at its earlier position.
    if (_aimedFrame == Time::frameCount() && _aimed.size() == _order.size()) return;
    _aimedFrame = Time::frameCount();
    _aimed.resize(_order.size());
    for (size_t i = 0; i < _order.size(); ++i) {
        const Entry& e = _order[i];
        // A gone member keeps its slot, because Live uses the same index into _order.
        _aimed[i] = Exists(e) ? Aimed{e.damageable->AimPosition(), e.damageable->Priority()}
                              : Aimed{Vec3(std::numeric_limits<float>::quiet_NaN()), 0};
    }
}
