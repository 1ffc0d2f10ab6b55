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
// The parsers report "<file>: <json path>: <what>".
void AddAll(const std::vector<std::string>& errors, const std::string& file, ContentIssues& issues) {
    for (const std::string& e : errors) {
        std::string rest = e.rfind(file + ": ", 0) == 0 ? e.substr(file.size() + 2) : e;
        const size_t colon = rest.find(": ");
        if (colon == std::string::npos || rest.empty() || rest[0] != '/') issues.Add(file, "", rest);
        else issues.Add(file, rest.substr(0, colon), rest.substr(colon + 2));
    }
}

void Particles(const std::string& path, ContentIssues& issues) {
    // The effect is loaded by name from its folder, as the game loads it.
    const fs::path resolved = ContentFiles::Resolve(path);
    ParticleEffects::SetContentFolder(resolved.parent_path().string());
    std::vector<std::string> errors;
    ParticleEffects::Load(resolved.stem().string(), errors);
    ParticleEffects::SetContentFolder(ContentFiles::Resolve("particles"));
    const std::string shown = "particles/" + resolved.stem().string() + ".json";
    for (const std::string& e : errors) {
        // "<file>/<key>: <what>" or "<file>: <what>"
        const std::string rest = e.rfind(shown, 0) == 0 ? e.substr(shown.size()) : e;
        const size_t colon = rest.find(": ");
        if (!rest.empty() && rest[0] == '/' && colon != std::string::npos)
            issues.Add(path, rest.substr(0, colon), rest.substr(colon + 2));
        else
            issues.Add(path, "", colon != std::string::npos ? rest.substr(colon + 2) : rest);
    }
}
}  // namespace

namespace AnimationContentCheck {
void File(const std::string& path, const std::string& kind, ContentIssues& issues) {
    RegisterAnimatorBehaviours();
    if (kind == "particles") return Particles(path, issues);
    AnimatorController::SetContentFolder(ContentFiles::Resolve("animation"));  // bodies load their rigs from here
    std::ifstream in(ContentFiles::Resolve(path));
    if (!in) {
        issues.Add(path, "", "cannot be read (no such file)");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    if (kind == "animator") AnimatorController::Parse(nlohmann::json::parse(text.str()), path, errors);
    else if (kind == "rig") MeshRig::Parse(text.str(), path, errors);
    else if (kind == "body") MeshBody::Parse(text.str(), path, errors);
    AddAll(errors, path, issues);
}
}  // namespace AnimationContentCheck
