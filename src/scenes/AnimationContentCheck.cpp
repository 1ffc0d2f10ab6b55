/*
 * Checks one animation or particle file by running the loader for its kind and keeping only the
 * issues; the parsed result is dropped. Particle effects take a separate path because they load by
 * name from a folder, while the other kinds are read as text here and passed to a parser.
 */
#include "scenes/AnimationContentCheck.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/AnimatorBehaviours.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/MeshBody.h"
#include "platform/animation/MeshRig.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/content/ContentText.h"
#include "scenes/ContentFiles.h"

namespace fs = std::filesystem;

namespace {
void Particles(const std::string& path, ContentIssues& issues) {
    // The effect is loaded by name from its folder, as the game loads it; issues name it by its path.
    const fs::path resolved = ContentFiles::Resolve(path);
    // Load takes a bare name, so "particles/smoke.json" becomes the folder "particles" and the
    // name "smoke". The folder setting outlives this call, so it is put back to the standard one
    // before the issues are copied.
    ParticleEffects::SetContentFolder(resolved.parent_path().string());
    ContentIssues found;
    ParticleEffects::Load(resolved.stem().string(), found);
    ParticleEffects::SetContentFolder(ContentFiles::Resolve("particles"));
    for (const ContentIssue& i : found.All()) issues.Add(path, i.path, i.expected);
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
    if (kind == "rig") MeshRig::Parse(text.str(), path, issues);
    else if (kind == "body") MeshBody::Parse(text.str(), path, issues);
    else if (kind == "animator")
        if (const std::optional<nlohmann::json> json = ContentText::Parse(text.str(), path, issues))
            AnimatorController::Parse(*json, path, issues);
}
}  // namespace AnimationContentCheck
