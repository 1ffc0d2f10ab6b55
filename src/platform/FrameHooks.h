#pragma once
// Which per-frame hooks a component type overrides, found at compile time when the component is
// added, so the FixedUpdate, Update and LateUpdate passes visit only the components that do work.
//   FrameHooksOf<Spinner>()   // FrameHooks::Update when Spinner overrides Update and nothing else
// A hook the type declares private or protected cannot be inspected from outside and counts as
// overridden, so it always runs.
#include <cstdint>
#include <type_traits>

class Component;

namespace FrameHooks {
using Mask = uint8_t;
inline constexpr Mask FixedUpdate = 1;
inline constexpr Mask Update = 2;
inline constexpr Mask LateUpdate = 4;
inline constexpr Mask All = FixedUpdate | Update | LateUpdate;
inline constexpr int Count = 3;  // bit i is pass i
}  // namespace FrameHooks

template <class T>
constexpr FrameHooks::Mask FrameHooksOf() {
    using BaseHook = void (Component::*)();
    FrameHooks::Mask mask = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), BaseHook>; })
        mask |= FrameHooks::FixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), BaseHook>; }) mask |= FrameHooks::Update;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), BaseHook>; })
        mask |= FrameHooks::LateUpdate;
    return mask;
}
