#pragma once
// One subscribed framework signal handler: the object it is called on and the operation to call.
// A handler whose object is a scene component that has been destroyed is skipped.
#include <string>
#include <type_traits>

#include "framework/SignalOperation.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class ActualPointerToMethod {
public:
    // `obj` is the object the operation belongs to; a Component is tracked so that its
    // destruction silences the handler.
    template <class C>
    ActualPointerToMethod(C* obj, SignalOperation info) : _obj(obj), _info(std::move(info)) {
        if constexpr (std::is_base_of_v<Component, C>) {
            _isComponent = obj != nullptr;
            _component = obj;
        }
    }

    // Calls the handler with `data` (a record of the operation's type). A handler that raises is
    // logged with where it failed and does not stop the caller.
    void CallAll(const void* data) const;
    bool IsSame(const void* obj, const SignalOperation& info) const { return obj == _obj && info == _info; }

private:
    std::string Where() const;

    void* _obj = nullptr;
    SignalOperation _info;
    Handle<Component> _component;
    bool _isComponent = false;
};
