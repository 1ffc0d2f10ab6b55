#pragma once
// Values addressed by index + generation, as Box2D's ids: an id reads as empty once its value is
// erased, even after the slot holds another value. Erased slots are reused; slot 0 is never handed
// out, so a zero (default) id is always empty.
//   SlotMap<Tween::Data*> tweens;
//   SlotId id = tweens.Insert(data);
//   if (Tween::Data** d = tweens.Get(id)) ...;   // null once erased
//   tweens.Erase(id);
// Pointers from Get are valid until the next Insert (the table may grow).
#include <cstddef>
#include <cstdint>
#include <vector>

struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = never valid
    bool operator==(const SlotId&) const = default;
};

template <class T>
class SlotMap {
public:
    // Allocates nothing until the first Insert, so a table can be a constant-initialised static.
    SlotMap() = default;

    SlotId Insert(T value) {
        if (_slots.empty()) _slots.emplace_back();  // slot 0, never handed out
        uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = static_cast<uint32_t>(_slots.size());
            _slots.emplace_back();
        }
        Slot& s = _slots[index];
        s.value = std::move(value);
        s.live = true;
        ++_live;
        return {index, s.generation};
    }
    // Resets the value and frees the slot; false (nothing done) for an empty id.
    bool Erase(SlotId id) {
        if (!Get(id)) return false;
        Slot& s = _slots[id.index];
        s.value = T{};
        s.live = false;
        if (++s.generation == 0) s.generation = 1;
        _free.push_back(id.index);
        --_live;
        return true;
    }
    T* Get(SlotId id) {
        if (id.index == 0 || id.index >= _slots.size()) return nullptr;
        Slot& s = _slots[id.index];
        return s.live && s.generation == id.generation ? &s.value : nullptr;
    }
    const T* Get(SlotId id) const { return const_cast<SlotMap*>(this)->Get(id); }

    // Walking by index (1 .. endIndex()-1), e.g. to visit every live value while some are erased.
    uint32_t endIndex() const { return static_cast<uint32_t>(_slots.size()); }
    T* AtIndex(uint32_t index) { return index < _slots.size() && _slots[index].live ? &_slots[index].value : nullptr; }
    const T* AtIndex(uint32_t index) const { return const_cast<SlotMap*>(this)->AtIndex(index); }
    SlotId IdAt(uint32_t index) const { return {index, _slots[index].generation}; }
    size_t size() const { return _live; }

private:
    struct Slot {
        T value{};
        uint32_t generation = 1;
        bool live = false;
    };
    std::vector<Slot> _slots;  // slot 0 unused
    std::vector<uint32_t> _free;
    size_t _live = 0;
};
