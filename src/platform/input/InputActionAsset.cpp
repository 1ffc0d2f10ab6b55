#include "platform/input/InputActionAsset.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument("input actions: " + where + ": " + what);
}

std::string Str(const json& obj, const char* key, const std::string& where, bool required = true) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Fail(where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) Fail(where + "/" + key, "expected a string");
    return it->get<std::string>();
}

bool Bool(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_boolean()) Fail(where + "/" + key, "expected true or false");
    return it->get<bool>();
}

const json& Array(const json& obj, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (!it->is_array()) Fail(where + "/" + key, "expected an array");
    return *it;
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        Fail("text", e.what());
    }
    if (!root.is_object()) Fail("/", "expected an object");
    auto asset = std::make_unique<InputActionAsset>();
    asset->_name = Str(root, "name", "/", false);
    const json& maps = Array(root, "maps", "");
    for (size_t m = 0; m < maps.size(); ++m) {
        const std::string where = "maps/" + std::to_string(m);
        const json& jm = maps[m];
        if (!jm.is_object()) Fail(where, "expected an object");
        auto map = std::make_unique<InputActionMap>(asset.get(), Str(jm, "name", where));
        const json& actions = Array(jm, "actions", where);
        for (size_t a = 0; a < actions.size(); ++a) {
            const std::string aw = where + "/actions/" + std::to_string(a);
            const json& ja = actions[a];
            if (!ja.is_object()) Fail(aw, "expected an object");
            const std::string name = Str(ja, "name", aw);
            if (map->FindAction(name)) Fail(aw + "/name", "duplicate action '" + name + "'");
            const std::string type = Str(ja, "type", aw, false);
            InputActionType t = InputActionType::Value;
            if (type == "Button") t = InputActionType::Button;
            else if (type == "PassThrough") t = InputActionType::PassThrough;
            else if (!type.empty() && type != "Value")
                Fail(aw + "/type", "expected \"Value\", \"Button\" or \"PassThrough\", got \"" + type + "\"");
            map->AddAction(name, t, Str(ja, "expectedControlType", aw, false), Bool(ja, "initialStateCheck", aw));
        }
        const json& bindings = Array(jm, "bindings", where);
        for (size_t b = 0; b < bindings.size(); ++b) {
            const std::string bw = where + "/bindings/" + std::to_string(b);
            const json& jb = bindings[b];
            if (!jb.is_object()) Fail(bw, "expected an object");
            InputBinding binding;
            binding.name = Str(jb, "name", bw, false);
            binding.path = Str(jb, "path", bw);
            binding.action = Str(jb, "action", bw);
            binding.groups = Str(jb, "groups", bw, false);
            binding.isComposite = Bool(jb, "isComposite", bw);
            binding.isPartOfComposite = Bool(jb, "isPartOfComposite", bw);
            map->AddBinding(std::move(binding));
        }
        for (auto& a : map->actions()) asset->_actionList.push_back(a.get());
        asset->_maps.push_back(std::move(map));
    }
    const json& schemes = Array(root, "controlSchemes", "");
    for (size_t s = 0; s < schemes.size(); ++s) {
        if (!schemes[s].is_object()) Fail("controlSchemes/" + std::to_string(s), "expected an object");
        asset->_controlSchemes.push_back(Str(schemes[s], "name", "controlSchemes/" + std::to_string(s)));
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool throwIfNotFound) const {
    for (const auto& m : _maps)
        if (m->name() == name) return m.get();
    if (throwIfNotFound)
        throw std::invalid_argument("Cannot find action map '" + std::string(name) + "' in actions '" + _name + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath, bool throwIfNotFound) const {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        if (InputActionMap* m = FindActionMap(nameOrPath.substr(0, slash)))
            if (InputAction* a = m->FindAction(nameOrPath.substr(slash + 1))) return a;
    } else {
        for (const auto& m : _maps)
            if (InputAction* a = m->FindAction(nameOrPath)) return a;
    }
    if (throwIfNotFound)
        throw std::invalid_argument("Cannot find action '" + std::string(nameOrPath) + "' in actions '" + _name + "'");
    return nullptr;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    for (InputAction* a : _actionList)
        if (a == action) return true;
    return false;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
    int offset = 0;
    for (const auto& m : _maps) {
        const auto& list = m->bindings();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Matches(mask)) {
                if (action) *action = m->FindAction(list[i].action);
                return offset + static_cast<int>(i);
            }
        offset += static_cast<int>(list.size());
    }
    if (action) *action = nullptr;
    return -1;
}

void InputActionAsset::Enable() {
    for (auto& m : _maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : _maps) m->Disable();
}

std::vector<InputAction*> InputActionAsset::actions() const { return _actionList; }

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> out;
    for (const auto& m : _maps) out.insert(out.end(), m->bindings().begin(), m->bindings().end());
    return out;
}
