#pragma once
// A first-in first-out queue on one growing array: once it has held its most elements, pushing
// and popping allocate nothing (a std::deque frees and allocates blocks as it moves along).
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class RingQueue {
public:
    bool empty() const { return _count == 0; }
    size_t size() const { return _count; }
    T& front() { return _items[_head]; }
    void pop_front() {
        _items[_head] = T();
        _head = (_head + 1) % _items.size();
        --_count;
    }
    void push_back(T item) {
        if (_count == _items.size()) Grow();
        _items[(_head + _count) % _items.size()] = std::move(item);
        ++_count;
    }
    // Calls visit(item) for each queued item, front first.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t i = 0; i < _count; ++i) visit(_items[(_head + i) % _items.size()]);
    }

private:
    void Grow() {
        std::vector<T> bigger(_items.empty() ? 8 : _items.size() * 2);
        for (size_t i = 0; i < _count; ++i) bigger[i] = std::move(_items[(_head + i) % _items.size()]);
        _items = std::move(bigger);
        _head = 0;
    }

    std::vector<T> _items;
    size_t _head = 0;
    size_t _count = 0;
};
