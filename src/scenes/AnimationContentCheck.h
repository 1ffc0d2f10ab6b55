#pragma once
// check-content for the animation files: controllers (animation/*.json), rigs (animation/rigs/*.json)
// bodies (animation/bodies/*.json) and particle effects (particles/*.json), through the same parsers the
// game loads them with.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/content/ContentIssues.h"

namespace AnimationContentCheck {
// `kind` is "particles", "animator", "rig" or "body" (see ContentCheck::Kinds); `json` was read from `path`.
void File(const std::string& path, const std::string& kind, const nlohmann::json& json, ContentIssues& issues);
}  // namespace AnimationContentCheck
