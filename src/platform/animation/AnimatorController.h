#pragma once
// An animator controller: parameters and layers of named states with the transitions between them.
// Read from content/animation/<name>.json:
//   {"parameters": [{"name": "IsRun", "type": "bool", "default": false},
//                   {"name": "AttackJump", "type": "trigger"}, {"name": "Speed", "type": "float"}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Run",
//                "states": [{"name": "Run", "clip": "Run", "length": 0.8, "loop": true, "speed": 1,
//                            "behaviours": [{"type": "AnimatorTriggerEvent", ...}]}],
//                "transitions": [{"from": "Any", "to": "Jump", "conditions": [{"parameter": "AttackJump",
//                                 "mode": "If"}]},
//                                {"from": "Jump", "to": "Run", "hasExitTime": true, "exitTime": 1}]}]}
// Parameter types: bool, int, float, trigger. Condition modes: If, IfNot (bool, trigger), Greater,
// Less (int, float), Equals, NotEqual (int), with "threshold". A state's clip (default: its name) is
// the baked clip a MeshAnimationPlayer on the same object plays; an empty clip leaves the body alone.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/ContentIssues.h"

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.f;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 = any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;  // normalised time of the source state
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorStateDef {
    std::string name;
    std::string clip;
    float length = 1.f;  // seconds of one loop
    bool loop = false;
    float speed = 1.f;
    std::vector<nlohmann::json> behaviours;  // made per animator through StateMachineBehaviourRegistry
};

struct AnimatorLayerDef {
    std::string name;
    float weight = 1.f;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;  // any-state transitions first, then in file order
    int FindState(const std::string& name) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    int FindParameter(const std::string& parameterName) const;

    // Builds a controller from its JSON. Every problem goes to `issues`; the result is null when there was any.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& root, const std::string& file,
                                                           ContentIssues& issues);
    // The content's animation/<name>.json, loaded once and shared. Null (and the errors in the log) when
    // the file is missing or broken.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
};
