/*
 * Picks the parser for an animation file by its kind and keeps only the issues it records; the
 * parsed result is dropped, and an unlisted kind does nothing.
 */
#include "scenes/AnimationContentCheck.h"

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/MeshBody.h"
#include "platform/animation/MeshRig.h"
#include "platform/particles/ParticleEffects.h"
#include "scenes/AnimatorBehaviours.h"

namespace AnimationContentCheck {
void File(const std::string& path, const std::string& kind, const nlohmann::json& json, ContentIssues& issues) {
    // Comes before the parsers because animator content refers to state behaviours by their
    // registered names.
    RegisterAnimatorBehaviours();
    if (kind == "particles") ParticleEffects::Check(json, path, issues);
    else if (kind == "rig") MeshRig::Parse(json, path, issues);
    else if (kind == "body") MeshBody::Parse(json, path, issues);  // its rig comes from the content
    else if (kind == "animator") AnimatorController::Parse(json, path, issues);
}
}  // namespace AnimationContentCheck
