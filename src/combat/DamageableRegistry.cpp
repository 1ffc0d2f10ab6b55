#include "combat/DamageableRegistry.h"

#include <algorithm>

bool DamageableRegistry::Add(IDamageable* damageable) {
    if (!damageable || !_members.insert(damageable).second) return false;
    ObjectRegistry::Id id;
    if (auto* object = dynamic_cast<EngineObject*>(damageable)) id = object->ObjectId();
    _order.push_back({damageable, id});
    return true;
}

bool DamageableRegistry::Remove(IDamageable* damageable) {
    if (_members.erase(damageable) == 0) return false;
    auto it = std::find_if(_order.begin(), _order.end(), [&](const Entry& e) { return e.damageable == damageable; });
    if (it != _order.end()) _order.erase(it);
    return true;
}

void DamageableRegistry::KeepDamageable() {
    std::erase_if(_order, [this](const Entry& e) {
        if (Exists(e) && e.damageable->CanDamage()) return false;
        _members.erase(e.damageable);
        return true;
    });
}

bool DamageableRegistry::Exists(const Entry& e) {
    return e.object.generation == 0 || ObjectRegistry::Resolve(e.object) != nullptr;
}
