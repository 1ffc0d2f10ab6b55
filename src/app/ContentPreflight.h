#pragma once
// Before a run starts: every content file passes check-content's checks. Otherwise the problems are
// printed (file, JSON path, what was expected) and the run is refused.
namespace ContentPreflight {
// True when the content can be played; false after printing its problems to stderr.
bool Passes();
// The exit status of a run refused for its content.
constexpr int RefusedStatus = 2;
}  // namespace ContentPreflight
