/*
 * Fills and reads the table that maps an interface's short name to a registered component.
 * Register, Get, TryGet and Unregister in the header turn their type into that name and end up
 * here. A lookup resolves the component's id again each time, because an entry stays in the table
 * after its component is destroyed.
 */
#include "core/ServiceLocator.h"

#include "platform/Log.h"

void ServiceLocator::Initialize() { _current = std::make_unique<ServiceLocator>(); }

void ServiceLocator::RegisterEntry(const std::string& key, Entry entry) {
    // The check looks at the name alone: the entry of a destroyed component still holds its name
    // until it is unregistered or Initialize runs.
    if (_services.count(key)) {
        Log::Error("Attempted to register service of type " + key + " which is already registered with the " +
                   TypeShortName<ServiceLocator>() + ".");
        return;
    }
    _services.emplace(key, entry);
}

const ServiceLocator::Entry& ServiceLocator::Find(const std::string& key) const {
    auto it = _services.find(key);
    if (it == _services.end()) {
        Log::Error(key + " not registered with " + TypeShortName<ServiceLocator>());
        throw InvalidOperationException();
    }
    const Entry& entry = it->second;
    // A destroyed component must not be handed out: its memory is gone.
    if (entry.object.generation != 0 && !ObjectRegistry::Resolve(entry.object))
        throw MissingObjectException("The " + key + " service has been destroyed but is still being looked up.");
    return entry;
}

const ServiceLocator::Entry* ServiceLocator::TryFind(const std::string& key) const {
    auto it = _services.find(key);
    if (it == _services.end()) return nullptr;
    const Entry& entry = it->second;
    if (entry.object.generation != 0 && !ObjectRegistry::Resolve(entry.object)) return nullptr;
    return &entry;
}

void ServiceLocator::UnregisterKey(const std::string& key) {
    if (_services.erase(key) == 0)
        Log::Error("Attempted to unregister service of type " + key + " which is not registered with the " +
                   TypeShortName<ServiceLocator>() + ".");
}
