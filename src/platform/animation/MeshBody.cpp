/*
 * Builds a body from its JSON: loads the rig it names, then looks up a colour for the role of each
 * rig part, so that partColors runs parallel to the rig's parts. Problems are gathered in the
 * issue list, and a body that raised one is not returned.
 */
#include "platform/animation/MeshBody.h"

#include <map>
#include <optional>

#include "platform/animation/AnimationContentCache.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentText.h"

std::shared_ptr<const MeshBody> MeshBody::ParseText(const std::string& text, const std::string& file, ContentIssues& issues) {
    const std::optional<nlohmann::json> json = ContentText::Parse(text, file, issues);
    return json ? Parse(*json, file, issues) : nullptr;
}

std::shared_ptr<const MeshBody> MeshBody::Parse(const nlohmann::json& json, const std::string& file, ContentIssues& issues) {
    const size_t before = issues.Count();
    const ContentNode root(&json, file, "", &issues);
    const ContentNode rig = root["rig"];
    // Without a rig name Parse stops at once; later problems are collected together instead.
    if (!json.is_object() || !rig.Exists() || !rig.json()->is_string()) {
        rig.Fail("expected the name of a rig");
        return nullptr;
    }
    auto body = std::make_shared<MeshBody>();
    body->name = root["name"].String(file);
    body->rig = MeshRig::Load(rig.String());
    if (!body->rig) rig.Fail("expected a rig that loads; '" + rig.String() + "' does not");
    body->scale = root["scale"].Number(body->scale);
    if (body->scale <= 0.f) root["scale"].Fail("expected a number above 0");
    std::map<std::string, Vec4> colors;
    for (const auto& [role, color] : root["colors"].Members()) colors[role] = color.Color(Vec4(1.f));
    if (body->rig) {
        const Vec4 fallback = colors.count("default") ? colors["default"] : Vec4(1.f);
        // Pushing in part order is what lets index i mean the same part in partColors and
        // rig->parts.
        for (const RigPart& p : body->rig->parts) {
            auto found = colors.find(p.role);
            body->partColors.push_back(found != colors.end() ? found->second : fallback);
        }
    }
    // A rig that failed to load was reported above, so a returned body has a rig and its colours.
    if (issues.Count() != before) return nullptr;
    return body;
}

std::shared_ptr<const MeshBody> MeshBody::Load(const std::string& bodyName) {
    return LoadAnimationContent<MeshBody>("bodies", bodyName);
}
