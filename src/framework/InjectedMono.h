#pragma once
// Base of the framework's injected components. At creation (Awake) the container fills the
// declared fields, subscribes the declared handlers and then calls, in order, OnSyncStart,
// OnSyncAfterStart and (when the object is active) the OnSyncLastCallRoutine routine. At
// destruction the handlers are unsubscribed. A subclass that overrides Awake or OnDestroy calls
// the base version.
#include "platform/Component.h"
#include "platform/Routine.h"

class InjectionPoints;

class InjectedMono : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // Declares the fields to inject and the signal handlers to subscribe (see InjectionPoints.h).
    virtual void DeclareInjection(InjectionPoints& /*in*/) {}
    virtual void OnSyncStart() {}
    virtual void OnSyncAfterStart() {}
    // Started right after OnSyncAfterStart; by default waits one frame.
    virtual Routine OnSyncLastCallRoutine();
};
