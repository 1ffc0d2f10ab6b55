/*
 * Erases matches in place, keeping the order of the rest; an unknown type gains an empty list.
 */
#include "framework/SignalBus.h"

#include <algorithm>

SignalBus& SignalBus::UnSub(std::type_index type, const void* obj, const SignalOperation& info) {
    auto& list = _dictionary[type];
    std::erase_if(list, [&](const ActualPointerToMethod& h) { return h.IsSame(obj, info); });
    return *this;
}
