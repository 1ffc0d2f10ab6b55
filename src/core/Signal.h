#pragma once
// The level's typed signal bus. A sender fires a small value record; every handler declared for
// exactly that record type is called with it, synchronously, in registration order.
//
// Handlers are found when the bus is built by the bootstrap: every SubSignal component on an object
// that is active at that moment declares its handlers. Components created or activated later are not
// scanned. There is no unsubscription; handlers are called even while their component is disabled.
// Handlers of destroyed components are skipped.
//
//   Signal::Current()->Fire(EnablePlayerUpgradeGUI{true});
#include <memory>
#include <vector>

#include "core/SignalData.h"
#include "core/SubSignal.h"

class Component;
class Scene;

class Signal {
public:
    // The bus of the running level; null until the first Initialize.
    static Signal* Current() { return _current.get(); }
    // Replaces Current with a new bus holding the handlers of every SubSignal component on an active
    // object of `scene`, in the scene's listing order (hierarchy order, then component order).
    static void Initialize(const Scene& scene);
    // Same for the engine's current scene (an empty bus when there is none).
    static void Initialize();

    // Records every handler that `component` declares (no duplicate check).
    void SubObject(Component* component);
    void SubObject(SubSignal* subscriber);

    // Calls every handler whose record type is exactly T, in registration order. Handlers recorded while
    // Fire runs are called from the next Fire. An exception from a handler ends the walk and propagates.
    template <class T>
    void Fire(const T& data) {
        const SignalTypeId type = SignalTypeOf<T>();
        const size_t count = _signals.size();
        for (size_t i = 0; i < count; ++i) {
            if (_signals[i].Type != type) continue;
            const SignalData entry = _signals[i];  // a handler may grow the list
            if (entry.TargetAlive()) entry.invoke(entry.Target, entry.Method, &data);
        }
    }

    // Records one handler, unless the same operation on the same target is already recorded.
    template <class C, class Arg>
    void Sub(C* target, void (C::*method)(Arg)) {
        SignalData d = SignalData::Make(target, method);
        for (const SignalData& e : _signals)
            if (e.Type == d.Type && e.Target == d.Target && e.Method == d.Method) return;
        _signals.push_back(d);
    }

    const std::vector<SignalData>& Handlers() const { return _signals; }

private:
    friend class SignalHandlers;
    void Append(const SignalData& d) { _signals.push_back(d); }

    static inline std::unique_ptr<Signal> _current;
    std::vector<SignalData> _signals;
};

template <class C, class Arg>
void SignalHandlers::On(C* target, void (C::*method)(Arg)) {
    _bus.Append(SignalData::Make(target, method));
}
