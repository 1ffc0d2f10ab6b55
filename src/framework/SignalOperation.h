#pragma once
// The operation of a framework signal handler: a member function taking the record as its single
// argument. Two operations are equal when they name the same member function, so a handler can be
// unsubscribed by (object, operation) exactly as it was subscribed.
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "framework/ISignal.h"

class SignalOperation {
public:
    SignalOperation() = default;

    // `method` is `void (C::*)(const Record&)` or `void (C::*)(Record)`.
    template <class C, class Arg>
    static SignalOperation Of(void (C::*method)(Arg)) {
        using Record = std::remove_cvref_t<Arg>;
        static_assert(std::is_base_of_v<ISignal, Record>, "a signal handler takes a record derived from ISignal");
        static_assert(sizeof(method) <= sizeof(Bits), "member function pointer larger than expected");
        SignalOperation op;
        op._pointerType = std::type_index(typeid(method));
        op._recordType = std::type_index(typeid(Record));
        std::memcpy(op._bits.data(), &method, sizeof(method));
        op._call = [method](void* obj, const void* data) {
            (static_cast<C*>(obj)->*method)(*static_cast<const Record*>(data));
        };
        return op;
    }

    explicit operator bool() const { return static_cast<bool>(_call); }
    // The record type the handler takes.
    std::type_index recordType() const { return _recordType; }
    // Calls the handler on `obj` (the object it was bound with) with a record of recordType().
    void Call(void* obj, const void* data) const { _call(obj, data); }

    bool operator==(const SignalOperation& o) const { return _pointerType == o._pointerType && _bits == o._bits; }

private:
    using Bits = std::array<unsigned char, 2 * sizeof(void*)>;
    std::type_index _pointerType = std::type_index(typeid(void));
    std::type_index _recordType = std::type_index(typeid(void));
    Bits _bits{};
    std::function<void(void*, const void*)> _call;
};
