// The content folder of a run: --content plays a copied and edited folder, and without it the game
// finds the content/ folder beside the program, wherever the program lies.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/ContentFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
struct ShellRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

ShellRun Shell(const std::string& command) {
    ShellRun r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The money events of a short run of level 1: the level 1 tutorial gives its money at the first frames.
ShellRun Level1Money(const std::string& binary, const std::string& args, const TempDir& dir) {
    return Shell("'" + binary + "' sim --scene 1 --frames 5 --events - --save-dir '" + dir / "save" + "' " + args +
                 " | grep '\"type\":\"money\"'");
}

void CopyContent(const fs::path& to) {
    fs::copy(ContentFiles::Root(), to, fs::copy_options::recursive);
}

void SetTutorialMoney(const fs::path& content, int money) {
    const fs::path file = content / "levels" / "level_1.json";
    nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
    level["tutorial"]["money"] = money;
    std::ofstream(file) << level.dump(2);
}
}  // namespace

TEST(ContentFolder, SimPlaysACopiedAndEditedFolder) {
    TempDir dir;
    CopyContent(dir.path() / "copy");
    SetTutorialMoney(dir.path() / "copy", 777);
    const ShellRun shipped = Level1Money(IRONHAUL_BINARY, "", dir);
    const ShellRun copied = Level1Money(IRONHAUL_BINARY, "--content '" + dir / "copy" + "'", dir);
    EXPECT_NE(shipped.output.find("\"value\":300"), std::string::npos) << shipped.output;
    EXPECT_NE(copied.output.find("\"value\":777"), std::string::npos) << copied.output;
    EXPECT_EQ(copied.output.find("\"value\":300"), std::string::npos) << copied.output;
}

TEST(ContentFolder, TheProgramFindsTheContentBesideItselfOrSaysSo) {
    TempDir dir;
    // The program alone in a folder of its own: no content beside it.
    fs::create_directories(dir.path() / "alone");
    const fs::path alone = dir.path() / "alone" / "ironhaul";
    std::error_code ec;
    fs::create_hard_link(IRONHAUL_BINARY, alone, ec);
    if (ec) fs::copy_file(IRONHAUL_BINARY, alone);
    const ShellRun none = Shell("'" + alone.string() + "' check-content");
    EXPECT_EQ(none.exitCode, 2) << none.output;
    EXPECT_NE(none.output.find("no content folder beside the program"), std::string::npos) << none.output;
    EXPECT_NE(none.output.find("pass --content DIR"), std::string::npos) << none.output;

    // An edited content/ folder put beside it is the one it plays.
    CopyContent(dir.path() / "alone" / "content");
    SetTutorialMoney(dir.path() / "alone" / "content", 555);
    const ShellRun beside = Level1Money(alone.string(), "", dir);
    EXPECT_NE(beside.output.find("\"value\":555"), std::string::npos) << beside.output;
}

TEST(ContentFolder, TheProgramHoldsNoPathOfTheCheckout) {
#if defined(__SANITIZE_ADDRESS__)
    // The compiler's undefined-behaviour checks record each header's path as written, past
    // -ffile-prefix-map; the sanitizer build is a test build, the shipped build is checked.
    GTEST_SKIP() << "the sanitizer build names its sources";
#endif
    const std::string checkout = fs::path(ContentFiles::Root()).parent_path().string();
    const ShellRun found = Shell("strings '" + std::string(IRONHAUL_BINARY) + "' | grep -c -F '" + checkout + "'");
    EXPECT_EQ(found.output, "0\n") << "the binary names " << checkout;
}
