#pragma once
// Finds a trigger pair in the list of the previous physics step by its key, so the step's enters and
// exits come from one lookup per pair instead of sorting the whole list: a finder volume that holds
// a thousand enemies pairs with each of them every step, and almost none of those pairs change.
// Open addressing on a power-of-two table kept at most half full; rebuilding reuses its memory.
//
// Pair needs Hash() and operator==; the list must hold each key once.
#include <algorithm>
#include <cstdint>
#include <vector>

template <class Pair>
class PairIndex {
public:
    void Build(const std::vector<Pair>& pairs) {
        size_t size = 16;
        while (size < pairs.size() * 2) size <<= 1;
        if (_slots.size() < size) _slots.resize(size);
        std::fill(_slots.begin(), _slots.end(), -1);
        _mask = _slots.size() - 1;
        for (size_t i = 0; i < pairs.size(); ++i) {
            size_t s = pairs[i].Hash() & _mask;
            while (_slots[s] >= 0) s = (s + 1) & _mask;
            _slots[s] = static_cast<int32_t>(i);
        }
    }

    // Position of `pair` in the list the index was built from, or -1.
    int Find(const std::vector<Pair>& pairs, const Pair& pair) const {
        if (_slots.empty()) return -1;
        for (size_t s = pair.Hash() & _mask;; s = (s + 1) & _mask) {
            const int32_t i = _slots[s];
            if (i < 0) return -1;
            if (pairs[static_cast<size_t>(i)] == pair) return i;
        }
    }

private:
    std::vector<int32_t> _slots;
    size_t _mask = 0;
};
