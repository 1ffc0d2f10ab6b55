/*
 * Builds the level's signal bus by letting each subscriber found in the scene append its handlers.
 */
#include "core/Signal.h"

#include "platform/Engine.h"
#include "platform/Scene.h"

void Signal::Initialize(const Scene& scene) {
    auto bus = std::make_unique<Signal>();
    // Filled before it replaces _current, so during DeclareSignals Current() still gives the
    // previous bus, or null.
    for (SubSignal* subscriber : scene.FindAll<SubSignal>(false)) bus->SubObject(subscriber);
    _current = std::move(bus);
}

void Signal::Initialize() {
    Engine* engine = Engine::Current();
    if (engine && engine->scene())
        Initialize(*engine->scene());
    else
        _current = std::make_unique<Signal>();
}

void Signal::SubObject(Component* component) { SubObject(dynamic_cast<SubSignal*>(component)); }

void Signal::SubObject(SubSignal* subscriber) {
    if (!subscriber) return;
    SignalHandlers handlers(*this);
    subscriber->DeclareSignals(handlers);
}
