/*
 * Both entry points start the same coroutine, which waits once and then hands the callback to
 * ValidateAndInvokeCallBack. The target travels as a Handle made before the wait and tested after
 * it.
 */
#include "framework/WaitSystem.h"

#include <exception>

#include "core/CoreExceptions.h"
#include "platform/Log.h"

RoutineHandle WaitSystem::WaitRoutine(float seconds, const Component* target, std::function<void()> callBack) {
    return StartRoutine(WaitThenCall(seconds, false, target, target != nullptr, std::move(callBack)));
}

RoutineHandle WaitSystem::WaitFrameRoutine(const Component* target, std::function<void()> callBack) {
    return StartRoutine(WaitThenCall(0.f, true, target, target != nullptr, std::move(callBack)));
}

// Taking the handle and callback by value keeps them in the coroutine frame across the wait.
Routine WaitSystem::WaitThenCall(float seconds, bool oneFrame, Handle<Component> target, bool bound,
                                 std::function<void()> callBack) {
    if (oneFrame)
        co_await Wait::NextFrame();
    else
        co_await Wait::Seconds(seconds);
    ValidateAndInvokeCallBack(target, bound, callBack);
}

void WaitSystem::ValidateAndInvokeCallBack(const Handle<Component>& target, bool bound,
                                           const std::function<void()>& callBack) {
    // Tested first, and only once the wait is over, so an empty callback raises even when the
    // target is gone.
    if (!callBack) throw MissingObjectException("WaitSystem: the callback is empty");
    if (!bound || !target) return;
    try {
        callBack();
    } catch (const std::exception& e) {
        Log::Error("  at " + target->TypeName() + " wait callback (" + e.what() + ")");
    } catch (...) {
        Log::Error("  at " + target->TypeName() + " wait callback");
    }
}
