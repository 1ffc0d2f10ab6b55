#pragma once
// The injector: walks a component's declared injection points to fill its fields, or to subscribe
// or unsubscribe its handlers on the framework signal bus.
#include <vector>

#include "framework/Injectable.h"

class InjectedMono;
class SignalBus;

class GeneralInstaller {
public:
    void Inject(InjectedMono& to, const std::vector<Injectable>& injection) const;
    void SubscribeSignals(SignalBus& signalBus, InjectedMono& to) const;
    void UnSubscribeSignals(SignalBus& signalBus, InjectedMono& to) const;
};
