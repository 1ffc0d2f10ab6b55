#pragma once
// Problems found in content files. Each names the file (relative to content/), the JSON
// path inside it and what was expected, and prints as
//   levels/03.json: /train/wagons/2/price: expected a non-negative integer
#include <string>
#include <vector>

struct ContentIssue {
    std::string file;
    std::string path;  // JSON pointer ("/train/wagons/2/price"); empty for the whole file
    std::string expected;
    std::string ToString() const;
};

class ContentIssues {
public:
    // An issue already recorded (same file, path and text) is not added again.
    void Add(std::string file, std::string path, std::string expected);
    void Append(const ContentIssues& other);
    bool Empty() const { return _issues.empty(); }
    size_t Count() const { return _issues.size(); }
    const std::vector<ContentIssue>& All() const { return _issues; }
    // True when some issue's printed line contains the text.
    bool Contains(std::string_view text) const;
    // Every issue to the error log, tagged with the module ("LEVEL: levels/03.json: ...").
    void Log(std::string_view tag) const;

private:
    std::vector<ContentIssue> _issues;
};
