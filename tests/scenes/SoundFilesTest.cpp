// Every sound the game names ships as an OGG file, and every shipped file is one the game names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/content/ContentFiles.h"
#include "core/Sounds.h"

namespace fs = std::filesystem;

TEST(SoundFiles, EveryNamedSoundIsAnOggFileAndNoFileIsUnnamed) {
    const fs::path dir = fs::path(ContentFiles::Root()) / "sounds";
    // Collapses repeated names, so its size can be compared with the list's, and later serves as
    // the lookup for the files on disk.
    std::set<std::string> named;
    for (const char* name : Sounds::All) {
        named.insert(name);
        const fs::path file = dir / (std::string(name) + ".ogg");
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file << " is missing (tools/make_sounds.sh makes it)";
        // Zero-filled, so a file shorter than four bytes compares unequal; there is no terminator,
        // hence the explicit length below.
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic, 4), "OggS") << file << " is not an OGG file";
    }
    EXPECT_EQ(named.size(), Sounds::All.size()) << "a name is listed twice";
    // Looks up each entry without its last extension, "a.ogg" as "a"; subfolders are not descended
    // into, but their own names are checked too.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_TRUE(named.count(entry.path().stem().string())) << entry.path() << " is not named in Sounds::All";
}
