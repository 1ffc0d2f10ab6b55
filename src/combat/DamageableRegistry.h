#pragma once
// An identity set of damageables that keeps the order in which they were added. A member whose
// engine object has been destroyed reads as gone (its collider leaves silently), so a destroyed
// soldier or turret never dangles here.
#include <unordered_set>
#include <vector>

#include "combat/IDamageable.h"
#include "platform/Handle.h"

class DamageableRegistry {
public:
    // False when it is already a member.
    bool Add(IDamageable* damageable);
    bool Remove(IDamageable* damageable);
    bool Contains(IDamageable* damageable) const { return _members.count(damageable) != 0; }
    // Keeps only the members that still exist and CanDamage(), in order.
    void KeepDamageable();
    size_t Count() const { return _order.size(); }

    // Calls visit(damageable) for every member that still exists, in registry order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Entry& e : _order)
            if (Exists(e)) visit(e.damageable);
    }

private:
    struct Entry {
        IDamageable* damageable;
        ObjectRegistry::Id object;  // generation 0 when the damageable is no engine object
    };
    static bool Exists(const Entry& e);
    std::vector<Entry> _order;
    std::unordered_set<IDamageable*> _members;
};
