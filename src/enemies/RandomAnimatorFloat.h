#pragma once
// Attached to an animator state: each time the state is entered, sets a float parameter to one of
// its values at random (variety among crowds: which attack or death variant plays).
#include <string>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"

class RandomAnimatorFloat : public StateMachineBehaviour {
public:
    // Scene data.
    std::string _triggerId;  // name of a float parameter
    std::vector<float> _ids;

    void OnStateEnter(const AnimatorStateInfo& state, int layerIndex) override;
};
