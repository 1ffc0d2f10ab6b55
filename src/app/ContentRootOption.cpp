/*
 * Registers the content folder option and settles the content root from its value.
 */
#include "app/ContentRootOption.h"

#include <cstdio>

#include "platform/content/ContentFiles.h"

namespace ContentRootOption {
void Add(CLI::App& sub, std::string& folder) {
    sub.add_option("--content", folder, "Content folder (default: the content/ folder beside the program)");
}

bool Choose(const std::string& folder) {
    std::string why;
    // A named folder that cannot be used ends the run; there is no fallback to the one beside the
    // program.
    if (!folder.empty()) {
        if (ContentFiles::UseRoot(folder, why)) return true;
        std::fprintf(stderr, "ironhaul: --content %s\n", why.c_str());
        return false;
    }
    if (!ContentFiles::Root().empty()) return true;
    std::fprintf(stderr,
                 "ironhaul: no content folder beside the program (content/ or ../content with a build.json); "
                 "pass --content DIR\n");
    return false;
}
}  // namespace ContentRootOption
