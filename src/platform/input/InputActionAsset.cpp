/*
 * Builds an action set from JSON text and answers lookups that span its maps. Within a map the
 * actions are read before the bindings, because AddBinding finds a binding's action by name.
 * Faults gather in the issue list while reading goes on, and the finished set is handed out only
 * if none were added. The maps own the actions; _actionList keeps plain pointers to them in map
 * order, and searches scan in that same order, so the first match wins.
 */
#include "platform/input/InputActionAsset.h"

#include <optional>
#include <stdexcept>

#include "platform/content/ContentNode.h"
#include "platform/content/ContentText.h"

namespace {
void ReadActions(const ContentNode& list, InputActionMap& map) {
    for (const ContentNode& ja : list.Objects()) {
        const std::string name = ja["name"].RequiredString();
        if (map.FindAction(name)) {
            ja["name"].Fail("expected a new name; the action '" + name + "' is already there");
            continue;
        }
        // Choice gives an index into the names, so types[] has to list the same order: "Button" is
        // 1 and types[1] is Button. The fallback 0 means Value.
        const int type = ja["type"].Choice({"Value", "Button", "PassThrough"}, 0);
        const InputActionType types[] = {InputActionType::Value, InputActionType::Button, InputActionType::PassThrough};
        map.AddAction(name, types[type], ja["expectedControlType"].String(), ja["initialStateCheck"].Bool(false));
    }
}

// Keeps the list order, which carries meaning: AddBinding attaches a composite part to the
// composite listed before it.
void ReadBindings(const ContentNode& list, InputActionMap& map) {
    for (const ContentNode& jb : list.Objects()) {
        InputBinding binding;
        binding.name = jb["name"].String();
        binding.path = jb["path"].RequiredString();
        binding.action = jb["action"].RequiredString();
        binding.groups = jb["groups"].String();
        binding.isComposite = jb["isComposite"].Bool(false);
        binding.isPartOfComposite = jb["isPartOfComposite"].Bool(false);
        // AddBinding only logs an unknown action or control path, so neither makes the load fail
        // as an entry in the issues does.
        map.AddBinding(std::move(binding));
    }
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, const std::string& file,
                                                             ContentIssues& issues) {
    // The caller's list may already hold issues from elsewhere, so only growth past this count
    // rejects the text.
    const size_t before = issues.Count();
    const std::optional<nlohmann::json> json = ContentText::Parse(text, file, issues);
    if (!json) return nullptr;
    const ContentNode root(&*json, file, "", &issues);
    if (!json->is_object()) {
        root.Fail("expected an object");
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>();
    asset->_name = root["name"].String();
    for (const ContentNode& jm : root["maps"].Objects()) {
        auto map = std::make_unique<InputActionMap>(asset.get(), jm["name"].RequiredString());
        ReadActions(jm["actions"], *map);
        ReadBindings(jm["bindings"], *map);
        // Has to come before the move, which empties map. The pointers stay good afterwards
        // because both maps and actions live behind unique_ptr.
        for (auto& a : map->actions()) asset->_actionList.push_back(a.get());
        asset->_maps.push_back(std::move(map));
    }
    for (const ContentNode& scheme : root["controlSchemes"].Objects())
        asset->_controlSchemes.push_back(scheme["name"].RequiredString());
    if (issues.Count() != before) return nullptr;
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    ContentIssues issues;
    auto asset = FromJson(text, "input actions", issues);
    if (asset) return asset;
    std::string what;
    for (const ContentIssue& i : issues.All()) what += (what.empty() ? "" : "; ") + i.ToString();
    throw std::invalid_argument(what);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool throwIfNotFound) const {
    for (const auto& m : _maps)
        if (m->name() == name) return m.get();
    if (throwIfNotFound)
        throw std::invalid_argument("Cannot find action map '" + std::string(name) + "' in actions '" + _name + "'");
    return nullptr;
}

// Splits at the first slash: "Input/Movement" looks for Movement in the map Input and nowhere
// else. The map lookup is asked not to throw, so the error names the whole path.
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
    // Bindings are numbered across the maps: with 5 in the first map, a match at i = 2 in the
    // second gives 7.
    int offset = 0;
    for (const auto& m : _maps) {
        const auto& list = m->bindings();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Matches(mask)) {
                // Null here despite a valid index when the binding names an action its map lacks.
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
