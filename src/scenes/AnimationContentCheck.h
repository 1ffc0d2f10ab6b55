#pragma once
// check-content for the animation files: controllers (animation/*.json), rigs (animation/rigs/*.json)
// bodies (animation/bodies/*.json) and particle effects (particles/*.json), through the same parsers the
// game loads them with.
#include <string>

#include "platform/content/ContentIssues.h"

namespace AnimationContentCheck {
// True when the content path is an animation file this check knows.
bool Handles(const std::string& relativePath);
void File(const std::string& relativePath, ContentIssues& issues);
}  // namespace AnimationContentCheck
