#pragma once
// The framework's typed signal bus: handlers grouped by record type, each list in subscription
// order. Components declare their handlers (InjectedMono::DeclareInjection) and the container
// subscribes them at injection and unsubscribes them at destruction.
//
//   bus.Fire(StartMenu::OnStartLevel{});
//
// A firing walks a copy of the list, so a handler may subscribe or unsubscribe during it; those
// changes count from the next firing. A handler that raises is logged and the firing goes on.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/ActualPointerToMethod.h"

class SignalBus {
public:
    // Appends a handler; no duplicate check, so subscribing twice calls it twice per firing.
    template <class C>
    SignalBus& Sub(std::type_index type, C* obj, SignalOperation info) {
        _dictionary[type].emplace_back(obj, std::move(info));
        return *this;
    }
    template <class Record, class C>
    SignalBus& Sub(C* obj, void (C::*method)(const Record&)) {
        return Sub(std::type_index(typeid(Record)), obj, SignalOperation::Of(method));
    }
    // Removes every handler of `type` whose object is `obj` and whose operation is `info`.
    SignalBus& UnSub(std::type_index type, const void* obj, const SignalOperation& info);

    template <class Record>
    SignalBus& Fire(const Record& data) {
        static_assert(std::is_base_of_v<ISignal, Record>, "framework signals derive from ISignal");
        const auto handlers = _dictionary[std::type_index(typeid(Record))];
        for (const ActualPointerToMethod& h : handlers) h.CallAll(&data);
        return *this;
    }

    // Number of handlers subscribed for a record type (0 when it was never used).
    template <class Record>
    size_t Count() const {
        auto it = _dictionary.find(std::type_index(typeid(Record)));
        return it == _dictionary.end() ? 0 : it->second.size();
    }
    bool HasList(std::type_index type) const { return _dictionary.count(type) != 0; }

    void Clear() { _dictionary.clear(); }
    void Dispose() { Clear(); }

private:
    std::unordered_map<std::type_index, std::vector<ActualPointerToMethod>> _dictionary;
};
