#pragma once
// A component that handles signals derives from SubSignal and lists its handler operations, in
// the order it wants them called:
//
//   class PlayerUpgradeGUI : public Component, public SubSignal {
//       void DeclareSignals(SignalHandlers& h) override { h.On(this, &PlayerUpgradeGUI::Enable); }
//       void Enable(const EnablePlayerUpgradeGUI& data);
//   };
//
// A handler takes exactly one parameter, the payload record (by value or const reference); its type is
// the record type it handles. A derived class that keeps its base's handlers calls Base::DeclareSignals(h).
#include "core/SignalData.h"

class Signal;

// Collects the handlers of one component while the signal bus scans the scene.
class SignalHandlers {
public:
    explicit SignalHandlers(Signal& bus) : _bus(bus) {}
    template <class C, class Arg>
    void On(C* target, void (C::*method)(Arg));

private:
    Signal& _bus;
};

class SubSignal {
public:
    virtual ~SubSignal() = default;
    virtual void DeclareSignals(SignalHandlers& handlers) = 0;
};
