#pragma once
// Multicast callback: called in subscription order; adding the same callback twice calls it twice.
// Removal is by the token that Add returned. Invoke walks a copy, so a callback may add or remove.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    EventToken Add(Callback cb) {
        const EventToken token = ++_nextToken;
        _entries.push_back({token, std::move(cb)});
        return token;
    }
    bool Remove(EventToken token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->token == token) {
                _entries.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    void Invoke(Args... args) const {
        const auto snapshot = _entries;
        for (const auto& e : snapshot)
            if (e.callback) e.callback(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        Callback callback;
    };
    std::vector<Entry> _entries;
    EventToken _nextToken = 0;
};
