// libFuzzer target for the content readers: any file, as any kind of content, must be checked
// without crashing, reading out of bounds (AddressSanitizer) or undefined behaviour (UBSan), and
// every problem must come back as an issue naming the file.
// Input: the first byte picks the kind (ContentCheck::Kinds), the rest is the file's text.
// With IRONHAUL_FUZZ_SEEDS=DIR the target first writes the shipped content files to DIR as seeds.
// Run: ./ironhaul fuzz [seconds]
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "scenes/ContentCheck.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentText.h"

namespace fs = std::filesystem;

namespace {
std::string g_input;

void WriteSeeds(const fs::path& dir) {
    fs::create_directories(dir);
    const std::vector<std::string>& kinds = ContentCheck::Kinds();
    for (const std::string& file : ContentCheck::AllFiles()) {
        const std::string kind = ContentCheck::KindOfPath(file).value_or("json");
        const auto index = static_cast<char>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
        std::string text;
        ContentIssues ignored;
        if (!ContentText::ReadBytes(ContentFiles::Resolve(file), file, text, ignored)) continue;
        std::string name = file;
        for (char& c : name) c = c == '/' ? '_' : c;
        std::ofstream(dir / name, std::ios::binary) << index << text;
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetStderrEnabled(false);
    const fs::path dir = fs::temp_directory_path() / ("ironhaul-content-fuzz-" + std::to_string(getpid()));
    fs::create_directories(dir);
    g_input = (dir / "input.json").string();
    if (const char* seeds = std::getenv("IRONHAUL_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string>& kinds = ContentCheck::Kinds();
    const std::string& kind = kinds[data[0] % kinds.size()];
    std::ofstream(g_input, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                     static_cast<std::streamsize>(size - 1));
    ContentIssues issues;
    ContentCheck::File(g_input, issues, kind);
    for (const ContentIssue& i : issues.All())
        if (i.file.empty()) __builtin_trap();  // every problem names its file
    return 0;
}
