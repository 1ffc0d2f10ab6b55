#include "scenes/AnimationContentCheck.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/AnimatorBehaviours.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/MeshBody.h"
#include "platform/animation/MeshRig.h"
#include "platform/particles/ParticleEffects.h"
#include "scenes/ContentFiles.h"

namespace fs = std::filesystem;

namespace {
enum class Kind { None, Controller, Rig, Body, Particles };

Kind KindOf(const std::string& path) {
    const fs::path p(path);
    const std::string folder = p.parent_path().filename().string();
    const std::string above = p.parent_path().parent_path().filename().string();
    if (folder == "animation") return Kind::Controller;
    if (folder == "particles") return Kind::Particles;
    if (above == "animation" && folder == "rigs") return Kind::Rig;
    if (above == "animation" && folder == "bodies") return Kind::Body;
    return Kind::None;
}

// The parsers report "<file>: <json path>: <what>".
void AddAll(const std::vector<std::string>& errors, const std::string& file, ContentIssues& issues) {
    for (const std::string& e : errors) {
        std::string rest = e.rfind(file + ": ", 0) == 0 ? e.substr(file.size() + 2) : e;
        const size_t colon = rest.find(": ");
        if (colon == std::string::npos || rest.empty() || rest[0] != '/') issues.Add(file, "", rest);
        else issues.Add(file, rest.substr(0, colon), rest.substr(colon + 2));
    }
}
}  // namespace

namespace AnimationContentCheck {
bool Handles(const std::string& relativePath) { return KindOf(relativePath) != Kind::None; }

void File(const std::string& path, ContentIssues& issues) {
    RegisterAnimatorBehaviours();
    if (KindOf(path) == Kind::Particles) {
        ParticleEffects::SetContentFolder(ContentFiles::Resolve("particles"));
        std::vector<std::string> errors;
        ParticleEffects::Load(fs::path(path).stem().string(), errors);
        for (const std::string& e : errors) {
            // "<file>/<key>: <what>" or "<file>: <what>"
            const std::string rest = e.rfind(path, 0) == 0 ? e.substr(path.size()) : e;
            const size_t colon = rest.find(": ");
            if (!rest.empty() && rest[0] == '/' && colon != std::string::npos)
                issues.Add(path, rest.substr(0, colon), rest.substr(colon + 2));
            else
                issues.Add(path, "", colon != std::string::npos ? rest.substr(colon + 2) : rest);
        }
        return;
    }
    AnimatorController::SetContentFolder(ContentFiles::Resolve("animation"));  // bodies load their rigs from here
    std::ifstream in(ContentFiles::Resolve(path));
    if (!in) {
        issues.Add(path, "", "a readable file");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    switch (KindOf(path)) {
        case Kind::Controller: {
            nlohmann::json root;
            try {
                root = nlohmann::json::parse(text.str());
            } catch (const nlohmann::json::parse_error& e) {
                issues.Add(path, "", e.what());
                return;
            }
            AnimatorController::Parse(root, path, errors);
            break;
        }
        case Kind::Rig: MeshRig::Parse(text.str(), path, errors); break;
        case Kind::Body: MeshBody::Parse(text.str(), path, errors); break;
        case Kind::None:
        case Kind::Particles: return;
    }
    AddAll(errors, path, issues);
}
}  // namespace AnimationContentCheck
