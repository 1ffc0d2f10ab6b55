/*
 * Turns the animator's state hooks into announcements of one id; the trigger type decides which
 * hook speaks.
 */
#include "core/AnimatorTriggerEvent.h"

#include <cmath>

void AnimatorTriggerEvent::OnStateEnter(const AnimatorStateInfo&, int) {
    _isInvoke = false;
    if (_triggerType == AnimatorTriggerType::StateEnter) Announce();
}

void AnimatorTriggerEvent::OnStateUpdate(const AnimatorStateInfo& state, int) {
    if (_triggerType != AnimatorTriggerType::NormalizedTime || _isInvoke) return;
    // Drops completed loops: 2.25 gives 0.25, so with _time at 0.5 the announcement waits for 2.5.
    const float fraction = state.normalizedTime - std::floor(state.normalizedTime);
    if (fraction < _time) return;
    _isInvoke = true;
    Announce();
}

void AnimatorTriggerEvent::OnStateExit(const AnimatorStateInfo&, int) {
    if (_triggerType == AnimatorTriggerType::StateExit) Announce();
}

void AnimatorTriggerEvent::Announce() const {
    if (!_onAction.Empty()) _onAction.Invoke(_triggerID);
}
