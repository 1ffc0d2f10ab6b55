#pragma once
// One entry of the container's injectable list: a scene component, or the framework signal bus.
#include <type_traits>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/Handle.h"

class SignalBus;

struct Injectable {
    Handle<Component> component;  // empty once the component is destroyed
    SignalBus* bus = nullptr;
};

// An injection point typed by an interface (a polymorphic type that is not a component) accepts any
// service that implements it; one typed by a class accepts only a service of exactly that class.
template <class T>
inline constexpr bool IsInjectionInterface = std::is_polymorphic_v<T> && !std::is_base_of_v<Component, T>;

// The service `entry` offers for a field of type T*, or null when it does not match.
template <class T>
T* MatchInjectable(const Injectable& entry) {
    if (entry.bus) {
        if constexpr (std::is_same_v<T, SignalBus>) return entry.bus;
        return nullptr;
    }
    Component* c = entry.component.Get();
    if (!c) return nullptr;
    if constexpr (IsInjectionInterface<T>) {
        return dynamic_cast<T*>(c);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        return nullptr;
    }
}
