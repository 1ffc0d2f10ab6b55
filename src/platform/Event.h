#pragma once
// Multicast callback: called in subscription order; adding the same callback twice calls it twice.
// Removal is by the token that Add returned. Invoke behaves as if it walked a copy of the list: a
// callback may add (the new one is called from the next Invoke on) or remove (a removed one that
// was listed when the Invoke began is still called by it). It walks the list in place, so raising an
// event allocates nothing; entries removed during a walk are dropped once no walk is running.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    EventToken Add(Callback cb) {
        const EventToken token = ++_nextToken;
        _entries.push_back({token, std::move(cb), 0});  // a deque keeps running callbacks in place
        ++_live;
        return token;
    }
    bool Remove(EventToken token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->token == token && !it->removedAt) {
                MarkRemoved(*it);
                Compact();
                return true;
            }
        return false;
    }
    void Clear() {
        for (Entry& e : _entries)
            if (!e.removedAt) MarkRemoved(e);
        Compact();
    }
    size_t Count() const { return _live; }
    bool Empty() const { return _live == 0; }

    void Invoke(Args... args) const {
        const uint64_t began = _removals;
        const size_t n = _entries.size();
        ++_walks;
        for (size_t i = 0; i < n; ++i) {
            const Entry& e = _entries[i];
            // Skip what was removed before this walk began; what goes during it is still called.
            if ((e.removedAt && e.removedAt <= began) || !e.callback) continue;
            e.callback(args...);
        }
        --_walks;
        Compact();
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        Callback callback;
        uint64_t removedAt;  // 0 while listed, else the removal count at its removal
    };
    void MarkRemoved(Entry& e) {
        e.removedAt = ++_removals;
        --_live;
    }
    void Compact() const {
        if (_walks) return;
        std::erase_if(_entries, [](const Entry& e) { return e.removedAt != 0; });
    }

    mutable std::deque<Entry> _entries;  // compacted after the outermost walk
    EventToken _nextToken = 0;
    size_t _live = 0;
    uint64_t _removals = 0;
    mutable int _walks = 0;
};
