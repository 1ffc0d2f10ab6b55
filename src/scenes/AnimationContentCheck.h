#pragma once
// check-content for the animation files: controllers (animation/*.json), rigs (animation/rigs/*.json)
// bodies (animation/bodies/*.json) and particle effects (particles/*.json), through the same parsers the
// game loads them with.
#include <string>

#include "platform/content/ContentIssues.h"

namespace AnimationContentCheck {
// `kind` is "particles", "animator", "rig" or "body" (see ContentCheck::Kinds).
void File(const std::string& relativePath, const std::string& kind, ContentIssues& issues);
}  // namespace AnimationContentCheck
