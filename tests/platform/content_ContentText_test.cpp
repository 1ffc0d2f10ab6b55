// The one content reader: what it refuses (texts and files), each as one issue naming the file and,
// inside the text, the JSON path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentText.h"
#include "support/TempDir.h"

namespace {
// Nested(2) gives "[[]]": the innermost array is empty and counts as a level itself.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// NestedObjects(2) gives {"a": {"a": 1}}, so the number inside adds no level.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\": ";
    return text + "1" + std::string(depth, '}');
}

std::string Lines(const ContentIssues& issues) {
    std::string out;
    for (const ContentIssue& i : issues.All()) out += i.ToString() + "\n";
    return out;
}

// {"parts": [0, 0, ...]} with `count` elements.
std::string LongArray(size_t count) {
    // The first element is written here and the loop adds the rest from 1 on, so the count must be
    // at least 1 to be exact.
    std::string text = "{\"parts\": [0";
    for (size_t i = 1; i < count; ++i) text += ", 0";
    return text + "]}";
}

// {"k0": 0, "k1": 0, ...} with `count` members.
std::string WideObject(size_t count) {
    std::string text = "{";
    // The keys are all different, so that only the width of the object can be refused and not a
    // repeated key.
    for (size_t i = 0; i < count; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
    return text + "}";
}

// Builds the JSON path of a nested value: Pointer(2, "a") gives "/a/a".
std::string Pointer(int depth, const std::string& step) {
    std::string p;
    for (int i = 0; i < depth; ++i) p += "/" + step;
    return p;
}
}  // namespace

TEST(ContentText, RefusesTextsWithTheirPath) {
    // The path leads to the value that breaks the rule. With a limit of 64 levels, 64 steps lead
    // to the 65th array or object, the first one too deep. A slash inside a key is written as ~1,
    // as JSON Pointer requires, so "a/b" becomes "/a~1b".
    const struct {
        const char* name;
        std::string text;
        std::string expected;  // the whole printed issue
    } cases[] = {
        {"arrays nested 30,000 deep", Nested(30000),
         "f.json: " + Pointer(ContentText::MaxDepth, "0") + ": expected at most 64 levels of nested arrays and objects"},
        {"objects nested one too deep", NestedObjects(ContentText::MaxDepth + 1),
         "f.json: " + Pointer(ContentText::MaxDepth, "a") + ": expected at most 64 levels of nested arrays and objects"},
        {"a key twice", R"({"maxParticles": 5, "maxParticles": 6})",
         "f.json: /maxParticles: expected each key once in an object; \"maxParticles\" is there twice"},
        {"a key twice in a nested object", R"({"train": {"wagons": [{"id": "A"}, {"id": "B", "id": "C"}]}})",
         "f.json: /train/wagons/1/id: expected each key once in an object; \"id\" is there twice"},
        {"a key twice after a nested array", R"({"l": [[1, [2]], {"x": 1}], "l": 3})",
         "f.json: /l: expected each key once in an object; \"l\" is there twice"},
        {"a key with a slash twice", R"({"a/b": 1, "a/b": 2})", "f.json: /a~1b: expected each key once in an object; \"a/b\" is there twice"},
        {"an array of 10,000 elements", LongArray(10000), "f.json: /parts: expected at most 256 elements in an array"},
        {"an array one element too long", "[" + LongArray(ContentText::MaxElements + 1) + "]",
         "f.json: /0/parts: expected at most 256 elements in an array"},
        {"an object one member too wide", WideObject(ContentText::MaxElements + 1),
         "f.json: expected at most 256 members in an object"},
        {"broken JSON", "{\"a\": [1, 2", "f.json: expected valid JSON"},
    };
    for (const auto& c : cases) {
        ContentIssues issues;
        EXPECT_FALSE(ContentText::Parse(c.text, "f.json", issues)) << c.name;
        // One issue even for 30,000 nested arrays: the refusal is not repeated for each level. The
        // assertion also guards the access to the first issue below.
        ASSERT_EQ(issues.Count(), 1u) << c.name << "\n" << Lines(issues);
        // Only as many characters as expected are compared, so an issue may go on with more
        // detail, as a parser's message can.
        EXPECT_EQ(issues.All()[0].ToString().substr(0, c.expected.size()), c.expected) << c.name;
    }
}

TEST(ContentText, AcceptsNestingAndSizesUpToTheLimitsAndTheSameKeyInSeparateObjects) {
    ContentIssues issues;
    // These sizes sit exactly on the limits, while the refused cases above are one past them;
    // together they pin down the boundary. All calls share one issue list, so the last check
    // covers each of them.
    EXPECT_TRUE(ContentText::Parse(LongArray(ContentText::MaxElements), "f.json", issues)) << Lines(issues);
    EXPECT_TRUE(ContentText::Parse(WideObject(ContentText::MaxElements), "f.json", issues)) << Lines(issues);
    EXPECT_TRUE(ContentText::Parse(Nested(ContentText::MaxDepth), "f.json", issues)) << Lines(issues);
    EXPECT_TRUE(ContentText::Parse(NestedObjects(ContentText::MaxDepth), "f.json", issues)) << Lines(issues);
    EXPECT_TRUE(ContentText::Parse(R"({"a": {"id": 1}, "b": {"id": 2}, "l": [{"id": 3}, {"id": 4}]})", "f.json", issues));
    EXPECT_TRUE(issues.Empty()) << Lines(issues);
}

// None of these may block or allocate without bound: each is refused before its bytes are read.
TEST(ContentText, RefusesWhatIsNotARegularFileOfASaneSize) {
    TempDir dir;
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here,
    // so a reader that opened it that way would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.json");
    std::ofstream(dir / "huge.json").close();
    // One byte more than allowed, the smallest size that must be refused.
    std::filesystem::resize_file(dir / "huge.json", ContentText::MaxBytes + 1);  // sparse: no disk used
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {
        {dir / "fifo.json", "cannot be read (a pipe, not a regular file)"},
        {"/dev/zero", "cannot be read (a device, not a regular file)"},
        {dir / "folder.json", "cannot be read (a folder, not a file)"},
        {dir / "huge.json", "cannot be read (larger than 16 MiB)"},
        {dir / "missing.json", "cannot be read (no such file)"},
    };
    for (const auto& c : cases) {
        ContentIssues issues;
        // The path to open and the name to show are separate arguments; the issue must carry the
        // shown name and not the temporary path.
        EXPECT_FALSE(ContentText::Read(c.path, "shown.json", issues)) << c.path;
        ASSERT_EQ(issues.Count(), 1u) << c.path;
        EXPECT_EQ(issues.All()[0].ToString(), std::string("shown.json: ") + c.expected) << c.path;
    }
}

TEST(ContentFiles, ContentPathsStayInsideTheContentFolder) {
    // Dots inside a name are fine, as in "c..d.json"; what is refused is a whole path step of "."
    // or "..", along with absolute paths, doubled slashes, backslashes and drive letters.
    for (const char* good : {"levels/level_1.json", "config/rewards.json", "build.json", "a.b/c..d.json"})
        EXPECT_EQ(ContentFiles::PathProblem(good), "") << good;
    for (const char* bad : {"../secret.json", "config/../../secret.json", "config/..", "/etc/passwd", "levels//a.json",
                            "./build.json", "levels\\a.json", "C:/a.json", ""})
        EXPECT_NE(ContentFiles::PathProblem(bad), "") << bad;

    // A file beside the content folder exists, and a content path that climbs to it is not read.
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "content" / "config");
    std::ofstream(dir / "secret.json") << R"({"kind": "LevelMoneyReward", "levels": []})";
    // The root is shared by the whole program, so it is saved here and put back before the
    // assertion below, which would leave the test early on failure and keep the temporary root in
    // place.
    const std::string shipped = ContentFiles::Root();
    ContentFiles::SetRoot(dir / "content");
    ContentIssues issues;
    // From the content folder this path climbs to the secret.json written above, so the refusal
    // comes from the path rule and not from a missing file.
    EXPECT_FALSE(ContentFiles::Load("config/../../secret.json", issues));
    EXPECT_FALSE(ContentFiles::Exists("../secret.json"));
    EXPECT_EQ(ContentFiles::Resolve("../secret.json"), "");
    ContentFiles::SetRoot(shipped);
    // Load alone was given the issue list; Exists and Resolve answer with false and an empty path
    // instead of reporting.
    ASSERT_EQ(issues.Count(), 1u);
    EXPECT_EQ(issues.All()[0].ToString(),
              "config/../../secret.json: cannot be read: expected a path inside the content folder (relative, without \"..\")");
}

TEST(ContentFiles, TheFolderIsFoundBesideTheProgramOrInTheFolderAboveIt) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "install" / "content");
    std::ofstream(dir / "install/content/build.json") << "{}";
    std::filesystem::create_directories(dir.path() / "tree" / "content");
    std::filesystem::create_directories(dir.path() / "tree" / "build");
    std::ofstream(dir / "tree/content/build.json") << "{}";
    std::filesystem::create_directories(dir.path() / "bare" / "content");  // no build.json: not a content folder
    // The given folder is looked at first, then the one above it: "install" has its own content
    // folder, while "tree/build" finds the one in "tree". For "bare" both places fail.
    EXPECT_EQ(ContentFiles::FindBeside(dir / "install"), dir / "install/content");
    EXPECT_EQ(ContentFiles::FindBeside(dir / "tree/build"), dir / "tree/content");
    EXPECT_EQ(ContentFiles::FindBeside(dir / "bare"), "");

    std::string why;
    const std::string shipped = ContentFiles::Root();
    // UseRoot checks the folder before it takes it and puts the reason for a refusal in the second
    // argument.
    EXPECT_FALSE(ContentFiles::UseRoot(dir / "nonexistent", why));
    EXPECT_EQ(why, dir / "nonexistent" + ": no such folder");
    EXPECT_FALSE(ContentFiles::UseRoot(dir / "install/content/build.json", why));
    EXPECT_EQ(why, dir / "install/content/build.json" + ": not a folder");
    EXPECT_EQ(ContentFiles::Root(), shipped) << "a refused folder changes nothing";
}
