/*
 * Runs an AnimatorController for one game object. The controller is shared and read-only, while
 * parameter values, layer progress and behaviour objects belong to this animator and use the
 * controller's own indexes: _values by parameter, _layers by layer, _behaviours by layer and then
 * state. SetController fills them and ResetState returns values and layers to their start. Step
 * then moves each layer on, changing state through Exit and Enter, and DriveBody hands one
 * resulting pose to the mesh player. Indexes are used without checks here because
 * AnimatorController::Parse rejects content with unresolved names.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"

void Animator::Awake() {
    // A controller set from code before Awake wins over the name in the scene data.
    if (!_controller && !controller.empty()) SetController(AnimatorController::Load(controller));
}

void Animator::OnEnable() { ResetState(); }

void Animator::Update() { Step(Time::deltaTime()); }

// Null is accepted: it drops the behaviours and leaves no layers, so Step and Play do nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    _controller = std::move(c);
    _behaviours.clear();
    if (_controller)
        for (const auto& layer : _controller->layers) {
            auto& perState = _behaviours.emplace_back();
            for (const auto& state : layer.states) {
                // A state without behaviours still gets its empty list, otherwise the lists after
                // it would no longer line up with the state indexes.
                auto& list = perState.emplace_back();
                for (const auto& b : state.behaviours) {
                    ContentIssues ignored;  // each was checked when the controller was read
                    const ContentNode fields(&b, _controller->name, "", &ignored);
                    if (auto made = StateMachineBehaviourRegistry::Create(fields["type"].String(), fields))
                        list.push_back(std::move(made));
                }
            }
        }
    // Must come after _controller is replaced, since the sizes and defaults are taken from it.
    ResetState();
}

// Does not run exit behaviours for the states being left. Fresh layers have state -1 and entered
// false, which makes the next Step enter the default state.
void Animator::ResetState() {
    _values.clear();
    _layers.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters) _values.push_back(p.defaultValue);
    _layers.resize(_controller->layers.size());
}

// Gives the parameter's index, or -1 when it is missing or of another type; setters then do
// nothing and getters return false or 0. The warning appears once per name for this animator,
// whichever of the two problems came first.
int Animator::Param(const std::string& name, AnimatorParameterType type) const {
    const int i = _controller ? _controller->FindParameter(name) : -1;
    if (i >= 0 && _controller->parameters[i].type == type) return i;
    if (_warned.insert(name).second) {
        const std::string who = gameObject() ? gameObject()->name() : std::string("?");
        Log::Warning(i < 0 ? "Animator on " + who + ": parameter '" + name + "' does not exist"
                           : "Animator on " + who + ": parameter '" + name + "' has another type");
    }
    return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool); i >= 0) _values[i] = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = Param(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[i] != 0.f;
}
// Every type shares the float array, so whole numbers are exact only up to 16777216 in size.
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int); i >= 0) _values[i] = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const int i = Param(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(_values[i]) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Param(name, AnimatorParameterType::Float); i >= 0) _values[i] = value;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = Param(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[i] : 0.f;
}
void Animator::SetTrigger(const std::string& name) {
    if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0) _values[i] = 1.f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0) _values[i] = 0.f;
}

std::string Animator::GetLayerName(int layer) const {
    if (!_controller || layer < 0 || layer >= layerCount()) return {};
    return _controller->layers[layer].name;
}

AnimatorStateInfo Animator::Info(int layer) const {
    AnimatorStateInfo info;
    info.animator = const_cast<Animator*>(this);
    if (!_controller || layer < 0 || layer >= layerCount()) return info;
    const LayerState& ls = _layers[layer];
    const AnimatorLayerDef& def = _controller->layers[layer];
    // Between a reset and the first Step no state is entered, so the default state at time 0 is
    // reported instead.
    const int state = ls.state >= 0 ? ls.state : def.defaultState;
    const AnimatorStateDef& s = def.states[state];
    info.name = s.name;
    info.normalizedTime = ls.state >= 0 ? ls.normalizedTime : 0.f;
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return Info(layer); }
std::string Animator::GetCurrentStateName(int layer) const { return Info(layer).name; }
bool Animator::IsInState(int layer, const std::string& stateName) const {
    // The range check matters for an empty stateName, which would otherwise match the empty info
    // of an unknown layer.
    return layer >= 0 && layer < layerCount() && Info(layer).name == stateName;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerState& ls = _layers[layer];
    const AnimatorStateDef& s = _controller->layers[layer].states[state];
    ls.state = state;
    ls.entered = true;
    ls.normalizedTime = normalizedTime;
    ls.time = normalizedTime * s.length;
    const AnimatorStateInfo info = Info(layer);
    for (auto& b : _behaviours[layer][state]) b->OnStateEnter(info, layer);
}

void Animator::Exit(int layer) {
    const LayerState& ls = _layers[layer];
    if (ls.state < 0) return;
    const AnimatorStateInfo info = Info(layer);
    for (auto& b : _behaviours[layer][ls.state]) b->OnStateExit(info, layer);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!_controller || layer < 0 || layer >= layerCount()) return;
    const int state = _controller->layers[layer].FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on " + gameObject()->name() + ": no state '" + stateName + "' on layer " +
                     std::to_string(layer));
        return;
    }
    // After a reset nothing has been entered, so there is nothing to exit. Enter then marks the
    // layer, which keeps Step from entering the default state over this one.
    if (_layers[layer].entered) Exit(layer);
    Enter(layer, state, normalizedTime);
    DriveBody();
}

// All conditions must hold. An empty list holds too, which lets a transition depend on its exit
// time alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const float v = _values[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0.f; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.f; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            // Both sides lose their fraction, so a threshold of 2.7 matches the value 2.
            case AnimatorConditionMode::Equals: ok = static_cast<int>(v) == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = static_cast<int>(v) != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Below 1 this is true only in the step that crosses the point: with exit time 0.25, going from
// 1.2 to 1.3 gives floor(1.05) = 1 over floor(0.95) = 0, while 1.3 to 1.4 gives 1 and 1. From 1
// upwards it stays true, so conditions may be met later.
bool Animator::ExitTimeReached(float previous, float now, float exitTime) {
    if (exitTime >= 1.f) return now >= exitTime;
    return std::floor(now - exitTime) > std::floor(previous - exitTime);
}

void Animator::Step(float dt) {
    if (!_controller) return;
    for (int layer = 0; layer < layerCount(); ++layer) {
        LayerState& ls = _layers[layer];
        const AnimatorLayerDef& def = _controller->layers[layer];
        if (!ls.entered) Enter(layer, def.defaultState, 0.f);
        const AnimatorStateDef& state = def.states[ls.state];
        const float previous = ls.normalizedTime;
        ls.time += dt * speed * state.speed;
        // Not wrapped or clamped here, because exit times need the running count of loops. A step
        // of 0.1 seconds in a state of 0.8 seconds adds 0.125.
        ls.normalizedTime = ls.time / state.length;

        const AnimatorTransition* fire = nullptr;
        for (const auto& t : def.transitions) {
            if (t.from >= 0 && t.from != ls.state) continue;
            if (t.from < 0 && !t.canTransitionToSelf && t.to == ls.state) continue;
            // An exit time is measured in a source state, so an any-state transition that has one
            // is passed over.
            if (t.hasExitTime && (t.from < 0 || !ExitTimeReached(previous, ls.normalizedTime, t.exitTime))) continue;
            if (!ConditionsHold(t)) continue;
            fire = &t;
            break;
        }
        if (fire) {
            // Cleared before the behaviours run, so a trigger set again by one of them survives.
            // Layers share the values, so later layers in this step see the trigger as already
            // cleared.
            for (const auto& c : fire->conditions)
                if (_controller->parameters[c.parameter].type == AnimatorParameterType::Trigger) _values[c.parameter] = 0.f;
            Exit(layer);
            Enter(layer, fire->to, 0.f);
        } else {
            const AnimatorStateInfo info = Info(layer);
            for (auto& b : _behaviours[layer][ls.state]) b->OnStateUpdate(info, layer);
        }
    }
    DriveBody();
}

void Animator::DriveBody() {
    MeshAnimationPlayer* body = GetComponent<MeshAnimationPlayer>();
    if (!body || !_controller) return;
    // Layers are not blended: the weight only decides whether a layer may drive the body. Play can
    // get here before other layers have entered a state, hence the check for a negative state.
    for (int layer = layerCount() - 1; layer >= 0; --layer) {
        const AnimatorLayerDef& def = _controller->layers[layer];
        const LayerState& ls = _layers[layer];
        if (def.weight <= 0.f || ls.state < 0) continue;
        const AnimatorStateDef& s = def.states[ls.state];
        if (s.clip.empty()) continue;
        // A looping state at 2.25 shows 0.25 of its clip; one that does not loop stays at 1 once
        // finished.
        body->ShowClipAt(s.clip, s.loop ? ls.normalizedTime - std::floor(ls.normalizedTime) : std::min(ls.normalizedTime, 1.f));
        return;
    }
}
