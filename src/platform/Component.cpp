/*
 * Links a component to its game object, to the scene's enable and disable handling and to the
 * routine scheduler. Routines are started with the component as their owner, which is how
 * StopAllRoutines picks them out. SetEnabled stores the flag first and involves the scene only
 * when the change can take effect at once.
 */
#include "platform/Component.h"

#include "platform/Demangle.h"
#include "platform/Scene.h"

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }
Scene* Component::scene() const { return _gameObject ? _gameObject->scene() : nullptr; }

std::string Component::TypeName() const {
    std::string name = Demangle(typeid(*this).name());
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (size_t at; (at = name.find(anonymous)) != std::string::npos;) name.erase(at, anonymous.size());
    return name;
}

bool Component::isActiveAndEnabled() const { return _enabled && !_destroyed && _gameObject && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (!_gameObject || _destroyed) return;
    Scene* s = scene();
    // Before the scene is loaded, before Awake or under an inactive object, only the flag changes.
    if (!s->isLoaded() || !_awoken || !_gameObject->activeInHierarchy()) return;
    if (value)
        s->EnableComponent(this);
    else
        s->DisableComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineScheduler::Start(std::move(routine), this); }

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

void Component::StopAllRoutines() { RoutineScheduler::StopOwnedBy(this); }

bool Component::Named(std::string_view operation, bool run, std::initializer_list<NamedOperation> operations) {
    for (const NamedOperation& o : operations) {
        // With run false this only tests whether the name is known.
        if (o.name != operation) continue;
        if (run) o.call();
        return true;
    }
    return false;
}
