#include "platform/animation/AnimatorController.h"

#include <fstream>
#include <map>

#include "platform/Log.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"

using nlohmann::json;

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
struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;
    void Error(const std::string& path, const std::string& what) { errors.push_back(file + ": " + path + ": " + what); }

    std::string String(const json& obj, const char* key, const std::string& path, const std::string& fallback,
                       bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Error(path, std::string("missing \"") + key + "\"");
            return fallback;
        }
        if (!it->is_string()) {
            Error(path + "/" + key, "expected a string");
            return fallback;
        }
        return it->get<std::string>();
    }
    float Number(const json& obj, const char* key, const std::string& path, float fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number()) {
            Error(path + "/" + key, "expected a number");
            return fallback;
        }
        return it->get<float>();
    }
    bool Bool(const json& obj, const char* key, const std::string& path, bool fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_boolean()) {
            Error(path + "/" + key, "expected true or false");
            return fallback;
        }
        return it->get<bool>();
    }
    const json* Array(const json& obj, const char* key, const std::string& path, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Error(path, std::string("missing \"") + key + "\"");
            return nullptr;
        }
        if (!it->is_array()) {
            Error(path + "/" + key, "expected an array");
            return nullptr;
        }
        return &*it;
    }
};

const std::map<std::string, AnimatorParameterType> kTypes = {{"bool", AnimatorParameterType::Bool},
                                                             {"int", AnimatorParameterType::Int},
                                                             {"float", AnimatorParameterType::Float},
                                                             {"trigger", AnimatorParameterType::Trigger}};
const std::map<std::string, AnimatorConditionMode> kModes = {
    {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals}, {"NotEqual", AnimatorConditionMode::NotEqual}};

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
}  // namespace

namespace {
std::shared_ptr<const AnimatorController> ParseController(const json& root, const std::string& file,
                                                          std::vector<std::string>& errors) {
    const size_t errorsBefore = errors.size();
    Reader r{file, errors};
    if (!root.is_object()) {
        r.Error("/", "expected an object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = r.String(root, "name", "", file, false);

    if (const json* params = r.Array(root, "parameters", "", false))
        for (size_t i = 0; i < params->size(); ++i) {
            const std::string path = "/parameters/" + std::to_string(i);
            const json& jp = (*params)[i];
            if (!jp.is_object()) {
                r.Error(path, "expected an object");
                continue;
            }
            AnimatorParameter p;
            p.name = r.String(jp, "name", path, "", true);
            const std::string type = r.String(jp, "type", path, "float", true);
            auto t = kTypes.find(type);
            if (t == kTypes.end()) r.Error(path + "/type", "expected bool, int, float or trigger, got \"" + type + "\"");
            else p.type = t->second;
            if (auto d = jp.find("default"); d != jp.end()) {
                if (d->is_boolean()) p.defaultValue = d->get<bool>() ? 1.f : 0.f;
                else if (d->is_number()) p.defaultValue = d->get<float>();
                else r.Error(path + "/default", "expected a number or true/false");
            }
            if (!p.name.empty() && c->FindParameter(p.name) >= 0) r.Error(path + "/name", "duplicate parameter '" + p.name + "'");
            c->parameters.push_back(p);
        }

    const json* layers = r.Array(root, "layers", "", true);
    if (layers && layers->empty()) r.Error("/layers", "expected at least one layer");
    if (layers)
        for (size_t li = 0; li < layers->size(); ++li) {
            const std::string lpath = "/layers/" + std::to_string(li);
            const json& jl = (*layers)[li];
            if (!jl.is_object()) {
                r.Error(lpath, "expected an object");
                continue;
            }
            AnimatorLayerDef layer;
            layer.name = r.String(jl, "name", lpath, "Layer " + std::to_string(li), false);
            layer.weight = r.Number(jl, "weight", lpath, 1.f);
            if (const json* states = r.Array(jl, "states", lpath, true))
                for (size_t si = 0; si < states->size(); ++si) {
                    const std::string spath = lpath + "/states/" + std::to_string(si);
                    const json& js = (*states)[si];
                    if (!js.is_object()) {
                        r.Error(spath, "expected an object");
                        continue;
                    }
                    AnimatorStateDef s;
                    s.name = r.String(js, "name", spath, "", true);
                    if (layer.FindState(s.name) >= 0) r.Error(spath + "/name", "duplicate state '" + s.name + "'");
                    s.clip = r.String(js, "clip", spath, s.name, false);
                    s.length = r.Number(js, "length", spath, 1.f);
                    if (s.length <= 0.f) r.Error(spath + "/length", "expected a length above 0 seconds");
                    s.loop = r.Bool(js, "loop", spath, false);
                    s.speed = r.Number(js, "speed", spath, 1.f);
                    if (const json* bs = r.Array(js, "behaviours", spath, false))
                        for (size_t bi = 0; bi < bs->size(); ++bi) {
                            const std::string bpath = spath + "/behaviours/" + std::to_string(bi);
                            const json& jb = (*bs)[bi];
                            const std::string type = jb.is_object() ? r.String(jb, "type", bpath, "", true) : "";
                            if (!jb.is_object()) {
                                r.Error(bpath, "expected an object");
                                continue;
                            }
                            if (type.empty()) continue;
                            if (!StateMachineBehaviourRegistry::Has(type)) {
                                r.Error(bpath + "/type", "unknown behaviour type '" + type + "'");
                                continue;
                            }
                            try {
                                StateMachineBehaviourRegistry::Create(type, jb);  // checks the fields once
                            } catch (const std::exception& e) {
                                r.Error(bpath, e.what());
                                continue;
                            }
                            s.behaviours.push_back(jb);
                        }
                    layer.states.push_back(std::move(s));
                }
            if (layer.states.empty()) r.Error(lpath + "/states", "expected at least one state");
            const std::string def = r.String(jl, "defaultState", lpath, layer.states.empty() ? "" : layer.states[0].name, false);
            layer.defaultState = std::max(0, layer.FindState(def));
            if (!layer.states.empty() && layer.FindState(def) < 0)
                r.Error(lpath + "/defaultState", "no state named '" + def + "'");

            std::vector<AnimatorTransition> fromAny, fromStates;
            if (const json* ts = r.Array(jl, "transitions", lpath, false))
                for (size_t ti = 0; ti < ts->size(); ++ti) {
                    const std::string tpath = lpath + "/transitions/" + std::to_string(ti);
                    const json& jt = (*ts)[ti];
                    if (!jt.is_object()) {
                        r.Error(tpath, "expected an object");
                        continue;
                    }
                    AnimatorTransition t;
                    const std::string from = r.String(jt, "from", tpath, "", true);
                    const std::string to = r.String(jt, "to", tpath, "", true);
                    t.from = from == "Any" ? -1 : layer.FindState(from);
                    t.to = layer.FindState(to);
                    if (from != "Any" && t.from < 0) r.Error(tpath + "/from", "no state named '" + from + "'");
                    if (t.to < 0) r.Error(tpath + "/to", "no state named '" + to + "'");
                    t.hasExitTime = r.Bool(jt, "hasExitTime", tpath, false);
                    t.exitTime = r.Number(jt, "exitTime", tpath, 1.f);
                    t.canTransitionToSelf = r.Bool(jt, "canTransitionToSelf", tpath, true);
                    if (const json* cs = r.Array(jt, "conditions", tpath, false))
                        for (size_t ci = 0; ci < cs->size(); ++ci) {
                            const std::string cpath = tpath + "/conditions/" + std::to_string(ci);
                            const json& jc = (*cs)[ci];
                            if (!jc.is_object()) {
                                r.Error(cpath, "expected an object");
                                continue;
                            }
                            AnimatorCondition cond;
                            const std::string param = r.String(jc, "parameter", cpath, "", true);
                            cond.parameter = c->FindParameter(param);
                            const std::string mode = r.String(jc, "mode", cpath, "If", false);
                            auto m = kModes.find(mode);
                            if (m == kModes.end()) {
                                r.Error(cpath + "/mode", "expected If, IfNot, Greater, Less, Equals or NotEqual");
                            } else {
                                cond.mode = m->second;
                            }
                            cond.threshold = r.Number(jc, "threshold", cpath, 0.f);
                            if (cond.parameter < 0) {
                                r.Error(cpath + "/parameter", "no parameter named '" + param + "'");
                            } else if (m != kModes.end() && !ModeFits(cond.mode, c->parameters[cond.parameter].type)) {
                                r.Error(cpath + "/mode", "mode " + mode + " does not fit the parameter '" + param + "'");
                            }
                            t.conditions.push_back(cond);
                        }
                    if (!t.hasExitTime && t.conditions.empty())
                        r.Error(tpath, "a transition needs conditions or an exit time");
                    (t.from < 0 ? fromAny : fromStates).push_back(t);
                }
            layer.transitions = std::move(fromAny);
            layer.transitions.insert(layer.transitions.end(), fromStates.begin(), fromStates.end());
            c->layers.push_back(std::move(layer));
        }
    if (errors.size() != errorsBefore) return nullptr;
    return c;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const json& root, const std::string& file,
                                                                    std::vector<std::string>& errors) {
    try {
        return ParseController(root, file, errors);
    } catch (const json::exception& e) {
        // A value of the wrong type somewhere the checks do not look.
        errors.push_back(file + ": /: unexpected value (" + e.what() + ")");
        return nullptr;
    }
}

namespace {
std::string& Folder() {
    static std::string folder = std::string(IRONHAUL_CONTENT_DIR) + "/animation";
    return folder;
}
}  // namespace

void AnimatorController::SetContentFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& AnimatorController::ContentFolder() { return Folder(); }

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    const std::string path = Folder() + "/" + name + ".json";
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string shown = "animation/" + name + ".json";
    std::ifstream in(path);
    if (!in) {
        Log::Error("ANIMATION: " + shown + ": file not found");
        return nullptr;
    }
    json root;
    try {
        root = json::parse(in);
    } catch (const json::parse_error& e) {
        Log::Error("ANIMATION: " + shown + ": " + e.what());
        return nullptr;
    }
    std::vector<std::string> errors;
    auto controller = Parse(root, shown, errors);
    for (const auto& e : errors) Log::Error("ANIMATION: " + e);
    if (controller) cache[path] = controller;
    return controller;
}
