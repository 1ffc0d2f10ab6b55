#pragma once
// An identity set of damageables that keeps the order in which they were added. A member whose
// engine object has been destroyed reads as gone (its collider leaves silently), so a destroyed
// soldier or turret never dangles here. Range queries read the members' aim positions and
// priorities from a snapshot taken at the first query of a frame, kept in one array: a horde's
// queries then touch no member but the few that could win.
#include <cstdint>
#include <algorithm>
#include <vector>

#include "combat/IDamageable.h"
#include "platform/Handle.h"

class DamageableRegistry {
public:
    // False when it is already a member.
    bool Add(IDamageable* damageable);
    bool Remove(IDamageable* damageable);
    bool Contains(IDamageable* damageable) const { return std::binary_search(_members.begin(), _members.end(), damageable); }
    // Keeps only the members that still exist and CanDamage(), in order.
    void KeepDamageable();
    size_t Count() const { return _order.size(); }

    // Calls visit(damageable) for every member that still exists, in registry order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Entry& e : _order)
            if (Exists(e)) visit(e.damageable);
    }

    struct Aimed {
        Vec3 aim;  // NaN for a member gone when the snapshot was taken
        int32_t priority;
    };
    // Calls visit(index, aimed) for every member in registry order, from this frame's snapshot.
    template <class Visit>
    void ForEachAimed(Visit&& visit) const {
        Refresh();
        for (size_t i = 0; i < _aimed.size(); ++i) visit(i, _aimed[i]);
    }
    // The member at `index` of this frame's snapshot, or null once its object is destroyed.
    IDamageable* Live(size_t index) const { return Exists(_order[index]) ? _order[index].damageable : nullptr; }

private:
    struct Entry {
        IDamageable* damageable;
        ObjectRegistry::Id object;  // generation 0 when the damageable is no engine object
    };
    static bool Exists(const Entry& e);
    bool Forget(IDamageable* damageable);  // out of _members; false when it was none
    void Refresh() const;
    void Invalidate() { _aimedFrame = -1; }
    std::vector<Entry> _order;
    mutable std::vector<Aimed> _aimed;  // parallel to _order
    mutable int64_t _aimedFrame = -1;
    std::vector<IDamageable*> _members;  // sorted: a member coming back allocates nothing
};
