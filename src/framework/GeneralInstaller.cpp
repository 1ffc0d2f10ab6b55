/*
 * Runs a component's DeclareInjection in one of three passes, so a single declaration serves
 * filling fields, subscribing and unsubscribing.
 */
#include "framework/GeneralInstaller.h"

#include "framework/InjectionPoints.h"

void GeneralInstaller::Inject(InjectedMono& to, const std::vector<Injectable>& injection) const {
    // No bus is passed, as this pass makes no subscriptions.
    InjectionPoints points(InjectionPoints::Pass::Fields, to, &injection, nullptr);
    to.DeclareInjection(points);
}

void GeneralInstaller::SubscribeSignals(SignalBus& signalBus, InjectedMono& to) const {
    // Without an injectable list, field declarations leave their fields untouched in this pass.
    InjectionPoints points(InjectionPoints::Pass::Subscribe, to, nullptr, &signalBus);
    to.DeclareInjection(points);
}

void GeneralInstaller::UnSubscribeSignals(SignalBus& signalBus, InjectedMono& to) const {
    InjectionPoints points(InjectionPoints::Pass::Unsubscribe, to, nullptr, &signalBus);
    to.DeclareInjection(points);
}
