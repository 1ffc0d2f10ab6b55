/*
 * Ties a component's life to the container: injected on Awake, unsubscribed on destruction.
 */
#include "framework/InjectedMono.h"

#include "core/CoreExceptions.h"
#include "framework/MonoDI.h"

void InjectedMono::Awake() {
    MonoDI* container = MonoDI::Instance();
    if (!container) throw MissingObjectException(TypeName() + " needs a MonoDI on the scene's system object");
    container->FixDependencies(*this);
}

void InjectedMono::OnDestroy() {
    // A scene without a container is accepted here, unlike in Awake, since nothing needs
    // unsubscribing.
    if (MonoDI* container = MonoDI::Instance()) container->ClearObject(*this);
}

Routine InjectedMono::OnSyncLastCallRoutine() { co_await Wait::NextFrame(); }
