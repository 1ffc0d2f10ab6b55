#pragma once
// The skeleton the zombie, the tank and the soldier share: a current state of an enum and a
// transition that runs the old state's exit action, then the new state's enter action. The owner
// writes the actions (and its per-frame update) as a switch over its states.
template <class State>
class StateMachine {
public:
    virtual ~StateMachine() = default;

    State CurrentState() const { return _currentState; }
    // Sets the state without running enter or exit actions.
    void SetCurrentState(State state) { _currentState = state; }

    void TransitionToState(State toState) {
        if (!CanEnter(toState)) return;
        const State from = _currentState;
        OnStateExit(from);
        OnTransition(from, toState);
        _currentState = toState;
        OnStateEnter(toState);
    }

protected:
    explicit StateMachine(State initial) : _currentState(initial) {}

    virtual void OnStateEnter(State state) = 0;
    virtual void OnStateExit(State state) = 0;
    // Between the exit and the enter action, with the state still the old one.
    virtual void OnTransition(State /*from*/, State /*to*/) {}
    // A state refused here leaves the machine as it was.
    virtual bool CanEnter(State /*toState*/) const { return true; }

private:
    State _currentState;
};
