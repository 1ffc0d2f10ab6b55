#pragma once
// One recorded signal handler: a member operation, the object it is called on and the payload
// record type it accepts.
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "platform/Handle.h"

// Identity of a payload record type; compared by address, no run-time type scan.
using SignalTypeId = const void*;
template <class T>
struct SignalTypeTag {
    static inline char tag = 0;  // not const: distinct objects keep distinct addresses under identical-code folding
};
template <class T>
SignalTypeId SignalTypeOf() {
    return &SignalTypeTag<std::remove_cvref_t<T>>::tag;
}

struct SignalData {
    // Raw bytes of the member-operation pointer, kept so that two records of one operation compare equal.
    struct MethodBytes {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
        const std::type_info* type = nullptr;
        bool operator==(const MethodBytes& o) const {
            return type && o.type && *type == *o.type && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
        }
    };
    using Invoker = void (*)(void* target, const MethodBytes& method, const void* data);

    MethodBytes Method;
    void* Target = nullptr;
    SignalTypeId Type = nullptr;
    Invoker invoke = nullptr;
    ObjectRegistry::Id targetObject{};  // generation 0 when the target is no engine object

    // True while the target can be called (engine objects: not destroyed).
    bool TargetAlive() const { return targetObject.generation == 0 || ObjectRegistry::Resolve(targetObject); }

    template <class C, class Arg>
    static SignalData Make(C* target, void (C::*method)(Arg)) {
        using Record = std::remove_cvref_t<Arg>;
        using M = void (C::*)(Arg);
        static_assert(sizeof(M) <= sizeof(MethodBytes::bytes), "member pointer larger than expected");
        SignalData d;
        std::memcpy(d.Method.bytes, &method, sizeof(M));
        d.Method.type = &typeid(M);
        d.Target = static_cast<void*>(target);
        d.Type = SignalTypeOf<Record>();
        d.invoke = [](void* t, const MethodBytes& m, const void* data) {
            M fn;
            std::memcpy(&fn, m.bytes, sizeof(M));
            (static_cast<C*>(t)->*fn)(*static_cast<const Record*>(data));
        };
        if constexpr (std::is_polymorphic_v<C>) {
            if (auto* object = dynamic_cast<EngineObject*>(target)) d.targetObject = object->ObjectId();
        }
        return d;
    }
};
