/*
 * Picks one listed value with equal chance; without an animator or values the parameter is left
 * alone.
 */
#include "enemies/RandomAnimatorFloat.h"

#include "platform/Random.h"
#include "platform/animation/Animator.h"

void RandomAnimatorFloat::OnStateEnter(const AnimatorStateInfo& state, int) {
    if (!state.animator || _ids.empty()) return;
    state.animator->SetFloat(_triggerId, _ids[static_cast<size_t>(Random::Range(0, static_cast<int>(_ids.size())))]);
}
