#pragma once
// One line of an upgrade or hire screen, as the screen reads it from its manager: the level reached
// (for a hire line, the number hired), the price of the next step, whether a step is possible now,
// and the step itself. The screen charges the money, never the manager.
#include <functional>
#include <string>

struct UpgradeLine {
    std::string Name;    // track or unit name in the event stream: "Player_Damage", "Soldier"
    bool IsHire = false;  // hire lines report a "hire" event, the others an "upgrade" event
    std::function<int()> Level;
    std::function<int()> Price;
    std::function<bool()> CanStep;
    std::function<void()> Step;

    // A line over a manager's four operations of one track or one hire, as member pointers in the
    // order above.
    template <class M>
    using Count = int (M::*)() const;
    template <class M>
    static UpgradeLine Upgrade(std::string name, M* m, Count<M> level, Count<M> price, bool (M::*can)() const,
                               void (M::*step)()) {
        return Of(std::move(name), false, m, level, price, can, step);
    }
    template <class M>
    static UpgradeLine Hire(std::string name, M* m, Count<M> count, Count<M> price, bool (M::*can)() const,
                            void (M::*step)()) {
        return Of(std::move(name), true, m, count, price, can, step);
    }

private:
    template <class M>
    static UpgradeLine Of(std::string name, bool isHire, M* m, Count<M> level, Count<M> price, bool (M::*can)() const,
                          void (M::*step)()) {
        return {std::move(name), isHire, [m, level] { return (m->*level)(); }, [m, price] { return (m->*price)(); },
                [m, can] { return (m->*can)(); }, [m, step] { (m->*step)(); }};
    }
};
