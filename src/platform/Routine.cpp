/*
 * Runs coroutines from a slot table in which each slot owns one coroutine frame. Start inserts a
 * slot and resumes it at once; co_await then stores a WaitState in the promise, and ResumeAll
 * tests these waits once per pass and hands the ready ones to ResumeSlot. FreeSlot is where a
 * started coroutine is destroyed. Resumed code can start or stop other routines, which may move or
 * free slots, so look a slot up again after resuming instead of keeping a reference. The state is
 * shared by the process and has no lock.
 */
#include "platform/Routine.h"

#include <vector>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/SlotMap.h"
#include "platform/Time.h"

// Reaches the per-component count that Start raises and FreeSlot lowers. StopOwnedBy uses it to
// skip the table scan when it is 0.
struct RoutineOwnerAccess {
    static int& Count(const Component* c) { return const_cast<Component*>(c)->_runningRoutines; }
};

namespace {
struct Slot {
    Routine::CoHandle coroutine;
    Handle<Component> owner;
    // Only compared and tested for null, never dereferenced. It tells a routine whose owner has
    // died from one started without an owner.
    const Component* ownerPtr = nullptr;
    uint64_t startedInPass = 0;
    bool executing = false;
    bool stopRequested = false;
    RoutineHandle child;  // a nested routine this one awaits; stopped with it
    std::vector<uint32_t> waiters;  // slots awaiting this routine's end
};

struct SchedulerState {
    SlotMap<Slot> slots;  // a default handle is never running
    uint64_t pass = 1;
};
SchedulerState& S() {
    static SchedulerState s;
    return s;
}

// Copies the coroutine and child out first, because Erase ends the slot. Erasing before destroy()
// means that destructors in the coroutine frame already see this routine as not running. Stop
// ignores a child that has already ended.
void FreeSlot(uint32_t index) {
    auto& s = S();
    Slot* slot = s.slots.AtIndex(index);
    if (!slot) return;
    Routine::CoHandle co = slot->coroutine;
    RoutineHandle child = slot->child;
    if (slot->ownerPtr) {
        // The owner may be destroyed already, so its count is touched only through the checked
        // handle.
        if (Component* owner = slot->owner.Get()) --RoutineOwnerAccess::Count(owner);
    }
    s.slots.Erase(s.slots.IdAt(index));
    if (co) co.destroy();
    RoutineScheduler::Stop(child);
}

// The frame test comes first, so a condition is not even called in the frame that issued it.
// Seconds(0.5) issued at time 2.0 ends in the first later frame whose time is at least 2.5.
bool WaitIsOver(WaitState& w) {
    const int64_t frame = Time::frameCount();
    switch (w.kind) {
        case WaitState::Kind::None: return true;
        case WaitState::Kind::NextFrame: return frame > w.issuedFrame;
        case WaitState::Kind::Seconds: return frame > w.issuedFrame && Time::time() >= w.untilTime;
        case WaitState::Kind::Until: return frame > w.issuedFrame && w.condition();
        case WaitState::Kind::While: return frame > w.issuedFrame && !w.condition();
        case WaitState::Kind::Routine: return !w.other.IsRunning();
    }
    return true;
}

// Runs the routine until it waits again; frees its slot when it ends or was stopped meanwhile.
void ResumeSlot(uint32_t index) {
    auto& s = S();
    s.slots.AtIndex(index)->executing = true;
    Routine::CoHandle co = s.slots.AtIndex(index)->coroutine;
    // Cleared before resuming, because the next co_await writes its own wait into the promise.
    co.promise().wait = {};
    co.resume();
    Slot& slot = *s.slots.AtIndex(index);  // the table may have grown
    slot.executing = false;
    // A finished coroutine stays suspended at its final point, so done() can be read here and the
    // frame still needs destroying.
    if (!co.done() && !slot.stopRequested) return;
    const std::vector<uint32_t> waiters = std::move(slot.waiters);
    FreeSlot(index);
    // Whoever awaited this routine goes on in the same frame.
    for (uint32_t w : waiters) {
        Slot* waiter = s.slots.AtIndex(w);
        // Waiters are bare indexes, so a slot may have been freed or reused since. Checking its
        // current wait skips a routine that is not waiting on an ended one.
        if (!waiter || waiter->executing || waiter->stopRequested) continue;
        WaitState& wait = waiter->coroutine.promise().wait;
        if (wait.kind == WaitState::Kind::Routine && !wait.other.IsRunning()) ResumeSlot(w);
    }
}
}  // namespace

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }
void RoutineHandle::Stop() { RoutineScheduler::Stop(*this); }

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives access to the message. Returning normally takes the coroutine to its
        // final suspend, so ResumeSlot frees it and wakes its waiters as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in routine: unknown exception");
    }
}

void Routine::WaitAwaiter::await_suspend(CoHandle h) {
    state.issuedFrame = Time::frameCount();
    h.promise().wait = std::move(state);
}

void Routine::RoutineAwaiter::await_suspend(CoHandle h) {
    h.promise().wait.kind = WaitState::Kind::Routine;
    h.promise().wait.other = other;
    RoutineScheduler::AddWaiter(other, h.promise().slot);
}

void RoutineScheduler::AddWaiter(RoutineHandle target, uint32_t waiterSlot) {
    if (IsRunning(target)) S().slots.AtIndex(target._index)->waiters.push_back(waiterSlot);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::NextFrame) {
    WaitState w;
    w.kind = WaitState::Kind::NextFrame;
    return {std::move(w)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::Seconds w) {
    WaitState s;
    s.kind = WaitState::Kind::Seconds;
    s.untilTime = static_cast<double>(Time::time()) + w.seconds;
    return {std::move(s)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::Until w) {
    WaitState s;
    s.kind = WaitState::Kind::Until;
    s.condition = std::move(w.condition);
    return {std::move(s)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::While w) {
    WaitState s;
    s.kind = WaitState::Kind::While;
    s.condition = std::move(w.condition);
    return {std::move(s)};
}
Routine::RoutineAwaiter Routine::promise_type::await_transform(Routine child) {
    // Start runs the child at once and may grow the table, so the slot is looked up again
    // afterwards. A child that ends in that first run is not recorded, and the awaiter does not
    // suspend.
    Component* owner = S().slots.AtIndex(slot)->owner.Get();
    RoutineHandle h = RoutineScheduler::Start(std::move(child), owner);
    if (h.IsRunning()) S().slots.AtIndex(slot)->child = h;
    return {h};
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    auto& s = S();
    // Release empties the Routine, so its destructor will not destroy the coroutine that the slot
    // now owns.
    Routine::CoHandle co = routine.Release();
    if (!co) return {};
    Slot slot;
    slot.coroutine = co;
    slot.owner = owner;
    slot.ownerPtr = owner;
    slot.startedInPass = s.pass;
    const SlotId id = s.slots.Insert(std::move(slot));
    if (owner) ++RoutineOwnerAccess::Count(owner);
    // Must be set before the first resume, since the routine may await another one straight away
    // and needs its own slot index for that.
    co.promise().slot = id.index;
    const RoutineHandle handle(id.index, id.generation);
    ResumeSlot(id.index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) {
    const Slot* slot = S().slots.Get({h._index, h._generation});
    return slot && !slot->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!IsRunning(h)) return;
    Slot& slot = *S().slots.AtIndex(h._index);
    // A coroutine must not be destroyed while it runs, so it is only flagged; IsRunning reports
    // false from then on. A suspended one is freed here, and its waiters are found ready by
    // ResumeAll.
    if (slot.executing) {
        slot.stopRequested = true;  // freed when it next suspends
        RoutineScheduler::Stop(slot.child);
    } else {
        FreeSlot(h._index);
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    if (!owner || RoutineOwnerAccess::Count(owner) == 0) return;
    auto& s = S();
    for (uint32_t i = 1; i < s.slots.endIndex(); ++i)
        if (const Slot* slot = s.slots.AtIndex(i); slot && slot->ownerPtr == owner)
            Stop(RoutineHandle(i, s.slots.IdAt(i).generation));
}

void RoutineScheduler::StopAll() {
    auto& s = S();
    for (uint32_t i = 1; i < s.slots.endIndex(); ++i)
        if (s.slots.AtIndex(i)) Stop(RoutineHandle(i, s.slots.IdAt(i).generation));
}

void RoutineScheduler::ResumeAll() {
    auto& s = S();
    // A routine started during this pass carries the same number and is skipped, even if it lands
    // in a slot the loop has yet to reach.
    const uint64_t pass = ++s.pass;
    for (uint32_t i = 1; i < s.slots.endIndex(); ++i) {
        Slot* live = s.slots.AtIndex(i);
        if (!live) continue;
        Slot& slot = *live;
        if (slot.executing || slot.stopRequested || slot.startedInPass == pass) continue;
        if (slot.ownerPtr && !slot.owner) {  // owner destroyed without stopping its routines
            FreeSlot(i);
            continue;
        }
        bool ready;
        // Until and While conditions run here, outside the coroutine, so unhandled_exception does
        // not see what they throw.
        try {
            ready = WaitIsOver(slot.coroutine.promise().wait);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in routine: ") + e.what());
            FreeSlot(i);
            continue;
        }
        if (ready) ResumeSlot(i);
    }
}

// Includes a routine that was told to stop but is still executing.
size_t RoutineScheduler::RunningCount() { return S().slots.size(); }
