#pragma once
// Generation-checked references to engine objects (game objects and components).
// A handle reads as empty once its target is destroyed, so "does it still exist" is a real test.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/SlotMap.h"

class EngineObject;

// Process-wide slot table: index + generation per live engine object.
class ObjectRegistry {
public:
    using Id = SlotId;
    static Id Register(EngineObject* object);
    static void Unregister(Id id);
    static EngineObject* Resolve(Id id);
    static size_t LiveCount();
};

// Base of everything a handle can point at.
class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    ObjectRegistry::Id ObjectId() const { return _id; }
    // Increases with creation order; used for stable ordering.
    uint64_t CreationSerial() const { return _serial; }

private:
    ObjectRegistry::Id _id;
    uint64_t _serial;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) {
        if (target) _id = static_cast<const EngineObject*>(target)->ObjectId();
    }
    // Null once the target is destroyed.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return _id.index == o._id.index && _id.generation == o._id.generation; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _id = {}; }

private:
    ObjectRegistry::Id _id;
};
