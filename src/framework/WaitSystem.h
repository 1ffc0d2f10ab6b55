#pragma once
// Runs a callback after some seconds of game time, or after one frame, on behalf of components
// that should not run routines themselves. The routines belong to the WaitSystem, so they outlive
// the caller being disabled and end (without calling back) when the system object is destroyed
// or deactivated.
//
// The callback is bound to a component (`target`, usually the caller): when that component is
// gone by the time the wait ends, or none was given, the callback is skipped. An empty callback
// is a missing-object error; a callback that raises is logged and the routine ends normally.
#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

class WaitSystem : public Component {
public:
    // Stopping the returned handle before the wait ends cancels the callback.
    RoutineHandle WaitRoutine(float seconds, const Component* target, std::function<void()> callBack);
    RoutineHandle WaitFrameRoutine(const Component* target, std::function<void()> callBack);

private:
    Routine WaitThenCall(float seconds, bool oneFrame, Handle<Component> target, bool bound, std::function<void()> callBack);
    static void ValidateAndInvokeCallBack(const Handle<Component>& target, bool bound,
                                          const std::function<void()>& callBack);
};
