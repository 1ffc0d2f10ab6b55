#pragma once
// A fixed-size scratch array of n elements: on the stack up to N, on the heap beyond. For walking
// a copy of a short list (a hook may change the list) without allocating in the common case.
#include <array>
#include <cstddef>
#include <vector>

template <class T, size_t N>
class SmallCopy {
public:
    explicit SmallCopy(size_t n) : _size(n) {
        if (n > N) _heap.resize(n);
    }
    T& operator[](size_t i) { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + _size; }

private:
    T* data() { return _size > N ? _heap.data() : _inline.data(); }
    size_t _size;
    std::array<T, N> _inline{};
    std::vector<T> _heap;
};
