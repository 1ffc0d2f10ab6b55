// Broken inputs given to the game binary: content values, command lines and damaged saves. Each
// must end with its exit code (2 for a usage or content error) and a message naming what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/content/ContentFiles.h"
#include "support/TempDir.h"

namespace {
struct BrokenInput {
    const char* name;
    const char* setup;    // shell, run first in $DIR
    const char* command;  // shell; $BIN is the game binary, $DIR a fresh folder, $CONTENT the shipped content
    int exitCode;
    const char* message;  // must appear in the output
};

// As root, file modes do not stop writes: the read-only cases run as nobody.
std::string AsUnprivileged() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

const BrokenInput kCases[] = {
    // Content values.
    {"number_beyond_a_double", "mkdir -p particles && echo '{\"maxParticles\": 1e400}' > particles/fx.json",
     "$BIN check-content $DIR/particles/fx.json", 2, "particles/fx.json: expected valid JSON; number overflow parsing '1e400'"},
    {"build_list_beyond_a_double", "echo '{\"scenes\": [1e400]}' > build.json", "$BIN check-content $DIR/build.json", 2,
     "build.json: expected valid JSON; number overflow"},
    {"particle_count_beyond_an_int", "mkdir -p particles && echo '{\"maxParticles\": -2147483649}' > particles/fx.json",
     "$BIN check-content $DIR/particles/fx.json", 2, "fx.json: /maxParticles: expected an integer in 1..100000"},
    {"particle_burst_of_millions",
     "mkdir -p particles && echo '{\"bursts\": [{\"time\": 0, \"count\": 50000000}]}' > particles/fx.json",
     "$BIN check-content $DIR/particles/fx.json", 2, "fx.json: /bursts/0/count: expected an integer in 0..100000"},
    {"colour_entry_of_another_type",
     "mkdir -p animation/bodies && echo '{\"rig\": \"humanoid\", \"colors\": {\"skin\": [\"red\", 1, 1]}}' > animation/bodies/b.json",
     "$BIN check-content $DIR/animation/bodies/b.json", 2, "b.json: /colors/skin/0: expected a number in 0..1"},
    {"carriage_size_beyond_a_float",
     "mkdir -p prefabs && sed 's/\\[4.4, 0.3, 8.0\\]/[1e308, 0.3, 8.0]/' $CONTENT/prefabs/carriage.json > prefabs/carriage.json",
     "$BIN check-content $DIR/prefabs/carriage.json", 2, "carriage.json: /parts/1/size/0: expected a number in 0.001..1000"},
    {"station_size_beyond_a_float",
     "mkdir -p levels && sed 's/\\[12.7, 1.5, 36.0\\]/[1e308, 1.5, 36.0]/' $CONTENT/levels/level_1.json > levels/l.json",
     "$BIN check-content $DIR/levels/l.json", 2, "l.json: /station/size/0: expected a number in 0.001..1000"},
    {"turret_firing_without_a_delay",
     "mkdir -p config && sed 's/\"fireDelay\": 0.15/\"fireDelay\": 0/' $CONTENT/config/gatling.json > config/gatling.json",
     "$BIN check-content $DIR/config/gatling.json", 2, "gatling.json: /levels/0/fireDelay: expected a number in 0.01..60"},
    {"turret_unlocked_past_every_level",
     "mkdir -p config && sed 's/\"activationLevel\": 1/\"activationLevel\": 99999/' $CONTENT/config/gatling.json > config/g.json",
     "$BIN check-content $DIR/config/g.json", 2, "g.json: /activationLevel: expected an integer in 0..1000"},
    {"soldier_damage_beyond_any_enemy",
     "mkdir -p config && sed 's/\"fireDamage\": 5,/\"fireDamage\": 1e9,/' $CONTENT/config/soldier_upgrades.json > config/s.json",
     "$BIN check-content $DIR/config/s.json", 2, "s.json: /levels/0/fireDamage: expected an integer in 0..1000000"},
    {"zombie_faster_than_any_train",
     "mkdir -p prefabs && sed 's/\"groundSpeed\": \\[7, 9\\]/\"groundSpeed\": [7, 90000]/' $CONTENT/prefabs/zombie.json > prefabs/z.json",
     "$BIN check-content $DIR/prefabs/z.json", 2, "z.json: /enemy/groundSpeed/1: expected a number in 0..100"},
    {"spawn_zone_past_the_pre_finish",
     "mkdir -p levels && sed 's/\"z\": 290.0/\"z\": 395.0/' $CONTENT/levels/level_1.json > levels/l.json",
     "$BIN check-content $DIR/levels/l.json", 2, "l.json: /spawner/presets/2/z: expected a z before the route's preFinish (390)"},
    {"tutorial_money_of_millions",
     "mkdir -p levels && sed 's/\"money\": 300/\"money\": 5000000/' $CONTENT/levels/level_1.json > levels/l.json",
     "$BIN check-content $DIR/levels/l.json", 2, "l.json: /tutorial/money: expected an integer in 0..1000000"},
    {"level_outside_a_levels_folder", "sed 's/\"price\": 150/\"price\": -150/' $CONTENT/levels/level_1.json > l.json",
     "$BIN check-content $DIR/l.json", 2, "l.json: checked as level (guessed from its keys; --kind chooses)"},
    {"unknown_content_kind", "echo '{}' > x.json", "$BIN check-content --kind sound $DIR/x.json", 2, "--kind: sound not in"},

    // Command lines.
    {"seconds_not_a_number", "", "$BIN sim --save-dir $DIR --seconds nan", 2,
     "--seconds: expected a number in 0..604800, got 'nan'"},
    {"seconds_beyond_the_frame_count", "", "$BIN sim --save-dir $DIR --seconds 1e12", 2,
     "--seconds: expected a number in 0..604800, got '1e12'"},
    {"seconds_overflowing_the_frames", "", "$BIN sim --save-dir $DIR --seconds 40000000", 2, "got '40000000'"},
    {"dt_not_a_number", "", "$BIN sim --save-dir $DIR --dt nan", 2, "--dt: expected a number in 0.0001..0.333, got 'nan'"},
    {"frames_negative", "", "$BIN sim --save-dir $DIR --frames -5", 2, "--frames: expected a whole number in 0..100000000"},
    {"scene_past_the_build_list", "", "$BIN sim --save-dir $DIR --scene 99", 2, "no scene 99 (build indices 0.."},
    {"unknown_test_scene", "", "env -u DISPLAY -u WAYLAND_DISPLAY $BIN play --save-dir $DIR --scene zombies-99999999", 2,
     "--scene: expected a build index or a test scene (render-test, zombies-10, zombies-1000), got 'zombies-99999999'"},
    {"test_scene_without_a_display", "", "env -u DISPLAY -u WAYLAND_DISPLAY $BIN play --save-dir $DIR --scene zombies-10", 2,
     "--scene needs a display"},
    {"unknown_option", "", "$BIN sim --save-dir $DIR --speed 2", 2, "--speed"},
    {"pref_value_not_an_integer", "", "$BIN prefs --save-dir $DIR set PlayerMoney lots", 2,
     "'lots' is not a 32-bit integer (the value for key 'PlayerMoney')"},

    // Damaged saves: set aside or read, and play goes on.
    {"save_file_of_garbage", "head -c 5000 /dev/urandom > prefs.sqlite", "$BIN prefs --save-dir $DIR list", 0,
     "is damaged (file is not a database); moved it aside to"},
    {"read_only_save_folder", "$BIN prefs --save-dir $DIR/s set PlayerMoney 77 && chmod -R a+rX $DIR && chmod 555 $DIR/s",
     "$AS $BIN prefs --save-dir $DIR/s list", 0, "playing on with the saved progress, but nothing from this run will be kept"},
    {"read_only_save_written", "$BIN prefs --save-dir $DIR/s set PlayerMoney 77 && chmod -R a+rX $DIR && chmod 555 $DIR/s",
     "$AS $BIN prefs --save-dir $DIR/s set PlayerMoney 5", 1, "cannot write the store in"},
};

class BrokenInputs : public ::testing::TestWithParam<BrokenInput> {};

TEST_P(BrokenInputs, EndWithTheirExitCodeAndMessage) {
    const BrokenInput& c = GetParam();
    TempDir dir;
    const std::string env = "BIN='" + std::string(IRONHAUL_BINARY) + "' DIR='" + dir.str() + "' CONTENT='" +
                            ContentFiles::Root() + "' AS='" + AsUnprivileged() + "'";
    const std::string script = std::string("chmod 755 \"$DIR\" && cd \"$DIR\" && { ") + (*c.setup ? c.setup : "true") +
                               "; } && " + c.command;
    const std::string shell = env + " sh -c '" + [&] {
        std::string quoted;
        for (char ch : script) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
        return quoted;
    }() + "' 2>&1";
    FILE* p = popen(shell.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot:\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenInputs, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenInput>& info) { return std::string(info.param.name); });
}  // namespace
