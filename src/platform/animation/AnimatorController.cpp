/*
 * Turns animation JSON into the controller that animators share. Parse reads parameters first,
 * then each layer's states, then its transitions, because conditions and transitions name earlier
 * entries and are stored as indexes into them. Readers record problems in the shared ContentIssues
 * and carry on, so one pass can report several. Parse gives out a controller only if nothing was
 * recorded, which is what lets Animator use the indexes unchecked. Load adds file access and a
 * cache on top.
 */
#include "platform/animation/AnimatorController.h"

#include <map>

#include "platform/content/ContentNode.h"
#include "platform/content/ContentFiles.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"

using nlohmann::json;

// Returns the first match or -1. ReadStates also calls it on the half-filled list to find
// duplicate names.
int AnimatorLayerDef::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

namespace {
// The order must follow AnimatorParameterType, as the position of the chosen name is cast to the
// enum.
const std::initializer_list<std::string_view> TypeNames = {"bool", "int", "float", "trigger"};
// The order must follow AnimatorConditionMode for the same reason; ReadCondition also uses it to
// turn a mode back into its name.
const std::initializer_list<std::string_view> ModeNames = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// Equality is limited to Int because Animator compares whole numbers there, which would drop the
// fraction of a Float.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == AnimatorParameterType::Int;
    }
    return false;
}

void ReadParameters(const ContentNode& list, AnimatorController& c) {
    for (const ContentNode& jp : list.Objects()) {
        AnimatorParameter p;
        p.name = jp["name"].RequiredString();
        const ContentNode type = jp["type"];
        type.Require("expected one of \"bool\", \"int\", \"float\", \"trigger\"");
        p.type = static_cast<AnimatorParameterType>(type.Choice(TypeNames, static_cast<int>(AnimatorParameterType::Float)));
        const ContentNode d = jp["default"];
        // True and false become 1 and 0, the form in which Animator keeps all values.
        if (d.Exists() && d.json()->is_boolean()) p.defaultValue = d.Bool(false) ? 1.f : 0.f;
        else if (d.Exists() && !d.json()->is_number()) d.Fail("expected a number or true/false");
        else p.defaultValue = d.Number(0.f);
        // Checked before the push, so a parameter is not compared with itself. A duplicate is
        // still added; the recorded problem already makes Parse return null.
        if (!p.name.empty() && c.FindParameter(p.name) >= 0) jp["name"].Fail("expected a new name; the parameter '" + p.name + "' is already there");
        c.parameters.push_back(p);
    }
}

// A behaviour is checked by making it once; each animator makes its own from the kept JSON.
void ReadBehaviours(const ContentNode& list, AnimatorStateDef& s) {
    for (const ContentNode& jb : list.Objects()) {
        const std::string type = jb["type"].RequiredString();
        if (type.empty()) continue;
        if (!StateMachineBehaviourRegistry::Has(type)) {
            jb["type"].Fail("expected a known behaviour type; there is no '" + type + "'");
            continue;
        }
        const size_t before = jb.issues().Count();
        // The object made here is thrown away; only the problems it records count. An unchanged
        // issue count means the JSON is good enough to keep.
        StateMachineBehaviourRegistry::Create(type, jb);
        if (jb.issues().Count() == before) s.behaviours.push_back(*jb.json());
    }
}

void ReadStates(const ContentNode& list, AnimatorLayerDef& layer) {
    list.Require("expected an array of states");
    for (const ContentNode& js : list.Objects()) {
        AnimatorStateDef s;
        s.name = js["name"].RequiredString();
        if (layer.FindState(s.name) >= 0) js["name"].Fail("expected a new name; the state '" + s.name + "' is already there");
        s.clip = js["clip"].String(s.name);
        s.length = js["length"].Number(1.f);
        // Animator::Step divides by the length, so zero must not get through.
        if (s.length <= 0.f) js["length"].Fail("expected a length above 0 seconds");
        s.loop = js["loop"].Bool(false);
        s.speed = js["speed"].Number(1.f);
        ReadBehaviours(js["behaviours"], s);
        layer.states.push_back(std::move(s));
    }
    // A missing list is left to the Require above; this catches a list that is there but gave no
    // state.
    if (list.Exists() && layer.states.empty()) list.Fail("expected at least one state");
}

AnimatorCondition ReadCondition(const ContentNode& jc, const AnimatorController& c) {
    AnimatorCondition cond;
    const std::string param = jc["parameter"].RequiredString();
    cond.parameter = c.FindParameter(param);
    const int mode = jc["mode"].Choice(ModeNames, -1);
    // Choice gives -1 both for a missing mode and for an unknown one. A missing mode means If,
    // since max(-1, 0) is 0. An unknown name skips this and the fit check below, so it brings no
    // misleading message about a mode that was not written.
    if (mode >= 0 || !jc["mode"].Exists()) cond.mode = static_cast<AnimatorConditionMode>(std::max(mode, 0));
    cond.threshold = jc["threshold"].Number(0.f);
    // Must be tested before the fit check, which uses the index to look up the parameter's type.
    if (cond.parameter < 0)
        jc["parameter"].Fail("expected a parameter of the controller; there is no '" + param + "'");
    else if ((mode >= 0 || !jc["mode"].Exists()) && !ModeFits(cond.mode, c.parameters[cond.parameter].type))
        jc["mode"].Fail("expected a mode that fits the parameter '" + param + "'; " +
                        std::string(*(ModeNames.begin() + static_cast<int>(cond.mode))) + " does not fit");
    return cond;
}

// Any-state transitions come first, then the others in file order.
void ReadTransitions(const ContentNode& list, const AnimatorController& c, AnimatorLayerDef& layer) {
    // Two lists keep file order within each group while any-state transitions move to the front.
    // Run to Jump followed by Any to Hit in the file ends up as Any to Hit, then Run to Jump. Step
    // takes the first match, so this order is the priority.
    std::vector<AnimatorTransition> fromAny, fromStates;
    for (const ContentNode& jt : list.Objects()) {
        AnimatorTransition t;
        const std::string from = jt["from"].RequiredString();
        const std::string to = jt["to"].RequiredString();
        t.from = from == "Any" ? -1 : layer.FindState(from);
        t.to = layer.FindState(to);
        // -1 stands for any state as well as for a name not found, so the name itself has to be
        // tested. "Any" is reserved as a source: a state with that name can be a target only.
        if (from != "Any" && t.from < 0) jt["from"].Fail("expected a state of the layer or \"Any\"; there is no '" + from + "'");
        if (t.to < 0) jt["to"].Fail("expected a state of the layer; there is no '" + to + "'");
        t.hasExitTime = jt["hasExitTime"].Bool(false);
        t.exitTime = jt["exitTime"].Number(1.f);
        t.canTransitionToSelf = jt["canTransitionToSelf"].Bool(true);
        for (const ContentNode& jc : jt["conditions"].Objects()) t.conditions.push_back(ReadCondition(jc, c));
        // With neither, the transition would hold at every step, because an empty condition list
        // counts as met.
        if (!t.hasExitTime && t.conditions.empty()) jt.Fail("expected conditions or an exit time");
        (t.from < 0 ? fromAny : fromStates).push_back(t);
    }
    layer.transitions = std::move(fromAny);
    layer.transitions.insert(layer.transitions.end(), fromStates.begin(), fromStates.end());
}

AnimatorLayerDef ReadLayer(const ContentNode& jl, const AnimatorController& c, size_t index) {
    AnimatorLayerDef layer;
    layer.name = jl["name"].String("Layer " + std::to_string(index));
    layer.weight = jl["weight"].Number(1.f);
    // States come before the default state and the transitions, which are both looked up among
    // them.
    ReadStates(jl["states"], layer);
    const ContentNode def = jl["defaultState"];
    const std::string name = def.String(layer.states.empty() ? "" : layer.states[0].name);
    // Without a "defaultState" the first state is used. An unknown name gives -1, raised to 0 here
    // and reported on the next line. A layer without states skips that report, as ReadStates deals
    // with an empty list.
    layer.defaultState = std::max(0, layer.FindState(name));
    if (!layer.states.empty() && layer.FindState(name) < 0) def.Fail("expected a state of the layer; there is no '" + name + "'");
    ReadTransitions(jl["transitions"], c, layer);
    return layer;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const json& value, const std::string& file,
                                                                    ContentIssues& issues) {
    // Only problems added from here on count, so a caller may pass in issues that already hold
    // some.
    const size_t before = issues.Count();
    const ContentNode root(&value, file, "", &issues);
    if (!value.is_object()) {
        root.Fail("expected an object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = root["name"].String(file);
    ReadParameters(root["parameters"], *c);
    const ContentNode layers = root["layers"];
    layers.Require("expected an array of layers");
    // The size is read before the push, so it is the index of the new layer: an unnamed first
    // layer becomes "Layer 0".
    for (const ContentNode& jl : layers.Objects()) c->layers.push_back(ReadLayer(jl, *c, c->layers.size()));
    if (layers.Exists() && layers.json()->is_array() && layers.json()->empty()) layers.Fail("expected at least one layer");
    if (issues.Count() != before) return nullptr;
    return c;
}

// The key is the resolved path, so the same name under another content root is a separate entry.
// Only successes are stored, so a broken file is read again on the next call. Stored controllers
// stay in the map until the program ends, and later edits to their files are not picked up.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    const std::string path = "animation/" + name + ".json";
    const std::string key = ContentFiles::Resolve(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    ContentIssues issues;
    std::shared_ptr<const AnimatorController> controller;
    if (const std::optional<json> root = ContentFiles::Load(path, issues)) controller = Parse(*root, path, issues);
    issues.Log("ANIMATION");
    if (controller) cache[key] = controller;
    return controller;
}
