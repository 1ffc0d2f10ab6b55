#pragma once
// A button's click listeners: persistent ones bound by the scene, and ones code adds and removes.
// RemoveAllListeners drops only the code-added ones, so the scene's wiring survives.
#include <functional>

#include "platform/Event.h"

class UiClickEvent {
public:
    EventToken AddListener(std::function<void()> listener) { return _runtime.Add(std::move(listener)); }
    bool RemoveListener(EventToken token) { return _runtime.Remove(token); }
    void RemoveAllListeners() { _runtime.Clear(); }
    // Scene wiring; not removed by RemoveAllListeners.
    EventToken AddPersistentListener(std::function<void()> listener) { return _persistent.Add(std::move(listener)); }
    bool RemovePersistentListener(EventToken token) { return _persistent.Remove(token); }

    size_t ListenerCount() const { return _runtime.Count(); }
    size_t PersistentListenerCount() const { return _persistent.Count(); }
    // Persistent listeners first, then the code-added ones, each in the order they were added.
    void Invoke() const {
        _persistent.Invoke();
        _runtime.Invoke();
    }

private:
    Event<> _persistent;
    Event<> _runtime;
};
