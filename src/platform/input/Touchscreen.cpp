/*
 * Keeps two lists: the touch calls edit _pending as events arrive, and Latch copies it into
 * _touches, which readers see unchanged for the whole frame. Latch then clears the edge flags and
 * drops lifted fingers, so each edge is reported once.
 */
#include "platform/input/Touchscreen.h"

#include <algorithm>

Touchscreen::Pending* Touchscreen::FindPending(int id) {
    for (auto& p : _pending)
        if (p.id == id) return &p;
    return nullptr;
}

void Touchscreen::TouchDown(int id, Vec2 pos) {
    if (Pending* p = FindPending(id)) {
        // A new contact reusing an id whose lift is not latched yet: keep both edges.
        p->position = pos;
        p->start = pos;
        // ended is left alone, so the next latch can show the old lift and the new contact
        // together.
        p->down = true;
        p->began = true;
        return;
    }
    _pending.push_back({id, pos, pos, true, true, false});
}

void Touchscreen::TouchMove(int id, Vec2 pos) {
    // Moves for unknown or already lifted ids are ignored.
    if (Pending* p = FindPending(id); p && p->down) p->position = pos;
}

void Touchscreen::TouchUp(int id, Vec2 pos) {
    if (Pending* p = FindPending(id); p && p->down) {
        p->position = pos;
        p->down = false;
        p->ended = true;
    }
}

void Touchscreen::ReleaseAll() {
    for (auto& p : _pending)
        if (p.down) TouchUp(p.id, p.position);
}

const Touch* Touchscreen::Find(int id) const {
    for (const auto& t : _touches)
        if (t.id == id) return &t;
    return nullptr;
}

bool Touchscreen::AnyPressed() const { return primaryTouch() != nullptr; }

const Touch* Touchscreen::primaryTouch() const {
    for (const auto& t : _touches)
        if (t.pressed) return &t;
    return nullptr;
}

void Touchscreen::Latch() {
    std::vector<Touch> next;
    next.reserve(_pending.size());
    for (auto& p : _pending) {
        Touch t;
        t.id = p.id;
        t.position = p.position;
        t.startPosition = p.start;
        // _touches still holds the previous frame here. A finger that just began gets no previous
        // touch, or a reused id would report the jump between two contacts as movement.
        const Touch* previous = p.began ? nullptr : Find(p.id);
        t.delta = previous ? p.position - previous->position : Vec2(0.f);
        t.pressed = p.down;
        t.began = p.began;
        t.ended = p.ended;
        next.push_back(t);
        p.began = p.ended = false;
    }
    _touches = std::move(next);
    // Done after the copy, so a lifted finger still appears in one frame.
    std::erase_if(_pending, [](const Pending& p) { return !p.down; });
}
