/*
 * Collects issues and turns each into one printed line, which both the text search and the error
 * log use.
 */
#include "platform/content/ContentIssues.h"

#include "platform/Log.h"

std::string ContentIssue::ToString() const {
    std::string line = file;
    // An empty path is left out along with its separator, giving "levels/03.json: expected valid
    // JSON".
    if (!path.empty()) line += ": " + path;
    return line + ": " + expected;
}

void ContentIssues::Add(std::string file, std::string path, std::string expected) {
    // Two checks of one value (a range table and the reader) that agree say it once.
    for (const ContentIssue& i : _issues)
        if (i.file == file && i.path == path && i.expected == expected) return;
    _issues.push_back({std::move(file), std::move(path), std::move(expected)});
}

void ContentIssues::Append(const ContentIssues& other) {
    // Copied without the duplicate test of Add, so an issue that both lists hold appears twice.
    _issues.insert(_issues.end(), other._issues.begin(), other._issues.end());
}

bool ContentIssues::Contains(std::string_view text) const {
    for (const ContentIssue& i : _issues)
        if (i.ToString().find(text) != std::string::npos) return true;
    return false;
}

void ContentIssues::Log(std::string_view tag) const {
    for (const ContentIssue& i : _issues) Log::Error(std::string(tag) + ": " + i.ToString());
}
