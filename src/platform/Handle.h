#pragma once
// Generation-checked references to engine objects (game objects and components).
// A handle reads as empty once its target is destroyed, so "does it still exist" is a real test.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/SlotMap.h"

class EngineObject;

// Process-wide slot table: index + generation per live engine object.
class ObjectRegistry {
public:
    using Id = SlotId;
    static Id Register(EngineObject* object);
    static void Unregister(Id id);
    // Inline: every handle read comes through here, thousands of times a frame in a horde.
    static EngineObject* Resolve(Id id) {
        EngineObject* const* found = s_objects.Get(id);
        return found ? *found : nullptr;
    }
    static size_t LiveCount();

private:
    friend class EngineObject;
    // Constant-initialised, so it exists before any object a static initialiser might make and
    // outlives every static that holds one. A standard library without constexpr vectors (the
    // browser build's) cannot promise that at compile time; its empty vectors are still zero
    // pointers that the compiler initialises statically.
#if defined(__cpp_lib_constexpr_vector)
    static constinit inline SlotMap<EngineObject*> s_objects{};
#else
    static inline SlotMap<EngineObject*> s_objects{};
#endif
    static constinit inline uint64_t s_serial = 0;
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

// A handle names an engine object type (a component, a game object) or an interface such an object
// implements (Handle<IDamageable>): the target is found by its slot. An interface handle keeps the
// interface's offset inside the object, found once by a cast when the handle is made: a slot and
// its generation always name the same object, so the offset holds for as long as the target lives.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) {
        if (const EngineObject* object = AsObject(target)) {
            _id = object->ObjectId();
            if constexpr (!std::is_base_of_v<EngineObject, T>)
                _offset = static_cast<int32_t>(reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(object));
        }
    }
    // Null once the target is destroyed.
    T* Get() const {
        EngineObject* object = ObjectRegistry::Resolve(_id);
        if constexpr (std::is_base_of_v<EngineObject, T>) return static_cast<T*>(object);
        else return object ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + _offset) : nullptr;
    }
    // True while the target lives.
    bool IsValid() const { return Get() != nullptr; }
    // The target into `out` while it lives (true), else null into `out` (false).
    bool TryGet(T*& out) const {
        out = Get();
        return out != nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const Handle& o) const { return _id.index == o._id.index && _id.generation == o._id.generation; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _id = {}; }

private:
    // An interface target must be implemented by an engine object: only those have slots.
    static const EngineObject* AsObject(const T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            return static_cast<const EngineObject*>(target);
        } else {
            const auto* object = dynamic_cast<const EngineObject*>(target);
            if (!object) throw std::logic_error("Handle: the target is no engine object, so nothing can tell when it is gone");
            return object;
        }
    }

    ObjectRegistry::Id _id;
    int32_t _offset = 0;  // interface handles: the interface's place inside the object
};

// The targets of `handles` that still live, in order.
template <class T>
std::vector<T*> LiveTargets(const std::vector<Handle<T>>& handles) {
    std::vector<T*> out;
    out.reserve(handles.size());
    for (const Handle<T>& h : handles)
        if (T* target = h.Get()) out.push_back(target);
    return out;
}
