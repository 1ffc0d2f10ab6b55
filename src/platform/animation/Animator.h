#pragma once
// A layered state machine driven by parameters, defined by an AnimatorController from content.
// Every frame (after the ordinary Updates, so parameters set this frame count) each layer advances its
// state's time and then takes the first transition whose conditions hold: any-state transitions first,
// then the current state's, in file order. A transition is instant: exit behaviours of the old state,
// then enter behaviours of the new one at time 0. Otherwise the state's behaviours get their update with
// the new normalised time. Triggers stay set until a transition that tests them fires.
// Exit times: below 1 the transition may fire each time playback passes that point of a loop; at 1 or
// more once playback reaches it. The layer that drives the body (a MeshAnimationPlayer on the same
// object) is the highest layer with weight > 0 whose state names a clip.
// Enabling the animator (again) resets it: parameters to their defaults, every layer to its default
// state (entered at the next frame).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"

class Animator : public Component {
public:
    // Scene data: controller name under content/animation (without ".json").
    std::string controller;
    float speed = 1.f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const { return _controller.get(); }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    int layerCount() const { return static_cast<int>(_layers.size()); }
    std::string GetLayerName(int layer) const;
    // The state the layer is in now; an empty info (no name) for an unknown layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::string GetCurrentStateName(int layer) const;
    bool IsInState(int layer, const std::string& stateName) const;
    // Switches the layer to the state at once (exit and enter behaviours run), at the normalised time.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.f);

    // Advances by dt seconds (scaled by speed). Update calls it with the frame's delta time.
    void Step(float dt);

    // The behaviours of every state, layers in order.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : _behaviours)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    int ExecutionOrder() const override { return 1000; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0.f;
        float normalizedTime = 0.f;
        bool entered = false;
    };
    int Param(const std::string& name, AnimatorParameterType type) const;
    void ResetState();
    void Enter(int layer, int state, float normalizedTime);
    void Exit(int layer);
    bool ConditionsHold(const AnimatorTransition& t) const;
    static bool ExitTimeReached(float previous, float now, float exitTime);
    AnimatorStateInfo Info(int layer) const;
    void DriveBody();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;
    std::vector<LayerState> _layers;
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> _behaviours;
    mutable std::set<std::string> _warned;
};
