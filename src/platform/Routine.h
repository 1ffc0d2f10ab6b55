#pragma once
// Resumable routines as C++20 coroutines.
//
//   Routine Blink() {
//       co_await Wait::Seconds(0.5f);     // game time
//       co_await Wait::NextFrame();
//       co_await Wait::Until([&] { return ready; });
//       co_await Sub();                   // starts Sub under the same owner and waits for it
//       co_await otherHandle;             // waits for another running routine to end
//   }
//   RoutineHandle h = StartRoutine(Blink());  // runs synchronously up to its first wait
//
// Every wait resolves in a later frame than the one it was issued in. A routine is stopped when
// its owner component's object is deactivated or destroyed; an exception ends only that routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Handle.h"

class Component;
class Routine;

class RoutineHandle {
public:
    RoutineHandle() = default;
    // True while the routine has not finished or been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

struct WaitState {
    enum class Kind { None, NextFrame, Seconds, Until, While, Routine };
    Kind kind = Kind::None;
    int64_t issuedFrame = 0;
    double untilTime = 0.0;
    std::function<bool()> condition;
    RoutineHandle other;
};

namespace Wait {
struct NextFrame {};
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
};
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
};
struct While {
    std::function<bool()> condition;
    explicit While(std::function<bool()> c) : condition(std::move(c)) {}
};
}  // namespace Wait

class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        WaitState state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(CoHandle h);
        void await_resume() const noexcept {}
    };
    struct RoutineAwaiter {
        RoutineHandle other;
        bool await_ready() const noexcept { return !other.IsRunning(); }
        void await_suspend(CoHandle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitState wait;
        uint32_t slot = 0;  // scheduler slot once started
        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(Wait::NextFrame);
        WaitAwaiter await_transform(Wait::Seconds s);
        WaitAwaiter await_transform(Wait::Until u);
        WaitAwaiter await_transform(Wait::While w);
        RoutineAwaiter await_transform(RoutineHandle other) { return {other}; }
        RoutineAwaiter await_transform(Routine child);
    };

    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h) _h.destroy();
    }
    CoHandle Release() { return std::exchange(_h, {}); }

private:
    explicit Routine(CoHandle h) : _h(h) {}
    CoHandle _h;
};

// Process-wide list of running routines, resumed once per frame by the engine.
class RoutineScheduler {
public:
    // Takes ownership, runs the routine up to its first wait and returns its handle
    // (already finished when the routine never waited).
    static RoutineHandle Start(Routine routine, Component* owner);
    static void Stop(RoutineHandle handle);
    static void StopOwnedBy(const Component* owner);
    static void StopAll();
    static bool IsRunning(RoutineHandle handle);
    // One pass: resumes every routine whose wait is over. Routines started during the pass wait for the next.
    static void ResumeAll();
    static size_t RunningCount();
    // Resumes the routine in `waiterSlot` as soon as `target` ends (used by co_await on a routine).
    static void AddWaiter(RoutineHandle target, uint32_t waiterSlot);
};
