#pragma once
// A behaviour attached to a state of an animator's state machine. The animator calls it when the
// state is entered, once per animator update while the state plays, and when the state is left.
//
// The animator keeps its behaviours and lists them by type:
//   template <class T> std::vector<T*> Animator::GetBehaviours() const;
#include <string>

class Animator;

// What the animator knows about the state a behaviour is called for.
struct AnimatorStateInfo {
    Animator* animator = nullptr;  // the animator playing the state
    std::string name;
    // Playback position in loops of the clip: 0 at entry, 1 at the end of the first loop, 2.5 halfway
    // through the third.
    float normalizedTime = 0.f;
    float length = 0.f;  // seconds of one loop
    bool loop = false;
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateExit(const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
};
