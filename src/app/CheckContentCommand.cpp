// ironhaul check-content [FILE...]: validates content files (all of them by default) and prints
// one line per problem: file, JSON path and what was expected. Exit code 2 when any is found.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Command.h"
#include "scenes/ContentCheck.h"
#include "platform/content/ContentFiles.h"

namespace {
struct CheckOptions {
    std::vector<std::string> files;
    std::string kind;
};

// A name on the command line: a content path ("levels/level_3.json") when the content has it, else a
// file named from the working folder (its content path when it lies inside the content).
std::string FileToCheck(const std::string& name) {
    namespace fs = std::filesystem;
    if (ContentFiles::PathProblem(name).empty() && ContentFiles::Exists(name)) return name;
    std::error_code ec;
    if (!fs::exists(name, ec)) return name;
    return ContentFiles::Relative(fs::absolute(name, ec).lexically_normal().string());
}

int RunCheck(const CheckOptions& o) {
    std::vector<std::string> files;
    for (const std::string& f : o.files) files.push_back(FileToCheck(f));
    if (o.files.empty()) files = ContentCheck::AllFiles();
    if (files.empty()) {
        std::fprintf(stderr, "check-content: no content files (*.json) in %s\n", ContentFiles::Root().c_str());
        return 2;
    }
    ContentIssues issues;
    for (const std::string& f : files) {
        const std::string checkedAs = ContentCheck::File(f, issues, o.kind);
        // A file outside the content's folders says what it was taken for.
        if (o.kind.empty() && !ContentCheck::KindOfPath(ContentFiles::Relative(f)))
            std::printf("%s: checked as %s (guessed from its keys; --kind chooses)\n", f.c_str(), checkedAs.c_str());
    }
    for (const ContentIssue& i : issues.All()) std::printf("%s\n", i.ToString().c_str());
    if (!issues.Empty()) {
        std::fprintf(stderr, "check-content: %zu problem(s) in %zu file(s) checked\n", issues.Count(), files.size());
        return 2;
    }
    std::printf("check-content: %zu file(s) OK\n", files.size());
    return 0;
}
}  // namespace

CommandRun AddCheckContentCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("check-content", "Validate content files (levels, prefabs, configs)");
    auto o = std::make_shared<CheckOptions>();
    sub->add_option("files", o->files, "Files to check (content paths such as levels/03.json, or file names); default: all");
    sub->add_option("--kind", o->kind, "Check every file as this kind (default: from its folder, else from its keys)")
        ->check(CLI::IsMember(ContentCheck::Kinds()));
    return [o] { return RunCheck(*o); };
}
