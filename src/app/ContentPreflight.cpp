/*
 * Collects the issues of the content check and turns them into a yes or no, printing each one and
 * a closing count when there are any.
 */
#include "app/ContentPreflight.h"

#include <cstdio>

#include "scenes/ContentCheck.h"

namespace ContentPreflight {
bool Passes() {
    ContentIssues issues;
    ContentCheck::Preflight(issues);
    if (issues.Empty()) return true;
    for (const ContentIssue& i : issues.All()) std::fprintf(stderr, "%s\n", i.ToString().c_str());
    std::fprintf(stderr, "ironhaul: the content has %zu problem(s); run 'ironhaul check-content' for the whole check\n",
                 issues.Count());
    return false;
}
}  // namespace ContentPreflight
