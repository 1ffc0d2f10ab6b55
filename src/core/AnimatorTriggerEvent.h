#pragma once
// Animation data attaches this behaviour to an animator state; it announces its event id when the
// state is entered, left, or when its playback passes a set point (at most once per entry).
#include "core/AnimatorEventTriggerID.h"
#include "core/AnimatorTriggerType.h"
#include "platform/Event.h"
#include "platform/animation/StateMachineBehaviour.h"

class AnimatorTriggerEvent : public StateMachineBehaviour {
public:
    // Animation data.
    AnimatorTriggerType _triggerType = AnimatorTriggerType::StateEnter;
    float _time = 0.f;  // point of the normalised playback in [0, 1] for NormalizedTime
    AnimatorEventTriggerID _triggerID = AnimatorEventTriggerID::StartMeleeAttack;

    AnimatorEventTriggerID TriggerID() const { return _triggerID; }

    // Adds a listener; the token removes it again.
    EventToken Sub(std::function<void(AnimatorEventTriggerID)> callBack) { return _onAction.Add(std::move(callBack)); }
    void UnSub(EventToken token) { _onAction.Remove(token); }

    void OnStateEnter(const AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(const AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(const AnimatorStateInfo& state, int layerIndex) override;

private:
    void Announce() const;

    Event<AnimatorEventTriggerID> _onAction;
    bool _isInvoke = false;  // NormalizedTime already announced since the state was entered
};
