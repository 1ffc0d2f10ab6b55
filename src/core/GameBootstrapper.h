#pragma once
// The first component of every level scene. At its creation it replaces the process-wide
// singletons (signal bus, save store, service registry, object pool, progression broadcaster) and then
// asks every listed game service to register itself.
//
// It runs before every other component of the level: its execution order is the lowest, and the
// scene's two-phase load has built the whole level before any Awake runs, so the signal bus sees
// every component.
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class GameBootstrapper : public Component {
public:
    static constexpr int BootstrapExecutionOrder = -1000000;
    int ExecutionOrder() const override { return BootstrapExecutionOrder; }

    // Scene data: components whose scene objects carry game services, at most one per object.
    // Every IGameService on such an object registers, in the object's component order, active or not.
    std::vector<Handle<Component>> _initServices;

    void Awake() override;

    // Per-level singletons of the folders above core (the save store) are made anew with every level
    // without core knowing them: each adds its reset once, and Awake runs them all, in the order they
    // were added, right after the signal bus is made.
    static void AddLevelReset(void (*reset)());

    // Authoring step for level builders: rebuilds _initServices with one component per scene object
    // that carries an IGameService, active or not, in hierarchy order.
    void FindAllServices();

private:
    void RegisterServices();
};
