/*
 * Holds the context of one walk over a component's declarations; the templates in the header do
 * the matching.
 */
#include "framework/InjectionPoints.h"

#include "platform/Log.h"

// Nothing is owned or copied: the target, list and bus must outlive this object.
InjectionPoints::InjectionPoints(Pass pass, InjectedMono& target, const std::vector<Injectable>* injection,
                                 SignalBus* bus)
    : _pass(pass), _target(target), _injection(injection), _bus(bus) {}

GameObject& InjectionPoints::Object() const { return *_target.gameObject(); }

void InjectionPoints::LogNoListSupport() { Log::Error("No support for list"); }
void InjectionPoints::LogNotListSupport() { Log::Error("Not support for list"); }
