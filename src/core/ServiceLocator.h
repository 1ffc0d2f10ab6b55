#pragma once
// Process-wide registry from an interface to the one scene component that provides it.
// The key is the interface's short name ("ITrainController"); the registered object's own class
// plays no part, so a service is found only under the interfaces it registered itself as.
//
//   ServiceLocator::Current()->Register<ITrainController>(this);      // in IGameService::Register
//   auto* train = ServiceLocator::Current()->Get<ITrainController>();  // at a user's first frame
#include <memory>
#include <string>
#include <unordered_map>

#include "core/CoreExceptions.h"
#include "core/IGameService.h"
#include "core/TypeShortName.h"
#include "platform/Handle.h"

class ServiceLocator {
public:
    // The registry of the running level; null until the first Initialize.
    static ServiceLocator* Current() { return _current.get(); }
    // Replaces Current with a new, empty registry (the old one and all its entries are dropped).
    static void Initialize();

    // Registers `service` under the short name of T. A second service under the same name is
    // logged and ignored: the first registration wins.
    template <class T>
    void Register(T* service) {
        IGameService* asService = dynamic_cast<IGameService*>(service);
        if (!asService)
            throw InvalidCastException(TypeShortName<T>() + " registered by an object that is no IGameService");
        RegisterEntry(TypeShortName<T>(), Entry{asService, IdOf(service)});
    }

    // The service registered under the short name of T. Logs and throws InvalidOperationException when
    // there is none, InvalidCastException when the entry is no T, MissingObjectException when the
    // registered component has been destroyed since.
    template <class T>
    T* Get() const {
        const Entry& entry = Find(TypeShortName<T>());
        T* typed = dynamic_cast<T*>(entry.service);
        if (!typed) throw InvalidCastException();
        return typed;
    }

    // The service registered under the short name of T, or null when there is none, it is no T or it
    // has been destroyed since. Nothing is logged: for users whose service may be absent.
    template <class T>
    T* TryGet() const {
        const Entry* entry = TryFind(TypeShortName<T>());
        return entry ? dynamic_cast<T*>(entry->service) : nullptr;
    }
    // TryGet on the current registry; null also before the first Initialize.
    template <class T>
    static T* TryGetCurrent() {
        return _current ? _current->TryGet<T>() : nullptr;
    }

    // Removes the entry under the short name of T; logs when there is none.
    template <class T>
    void Unregister() {
        UnregisterKey(TypeShortName<T>());
    }

    bool Contains(const std::string& key) const { return _services.count(key) != 0; }
    size_t Count() const { return _services.size(); }

private:
    struct Entry {
        IGameService* service;
        ObjectRegistry::Id object;  // generation 0 when the service is no engine object
    };
    template <class T>
    static ObjectRegistry::Id IdOf(T* service) {
        if (auto* object = dynamic_cast<EngineObject*>(service)) return object->ObjectId();
        return {};
    }
    void RegisterEntry(const std::string& key, Entry entry);
    const Entry& Find(const std::string& key) const;
    const Entry* TryFind(const std::string& key) const;
    void UnregisterKey(const std::string& key);

    static inline std::unique_ptr<ServiceLocator> _current;
    std::unordered_map<std::string, Entry> _services;
};
