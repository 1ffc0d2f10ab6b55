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
// One row of the table, filled in the order of the fields. Setup and command are joined into a
// single shell script by the test below, which then compares the script's exit status and its
// combined output with the last two fields. The strings pass through the C++ compiler first, so a
// backslash meant for the shell or for the expected text is written twice: "\\n" in a message
// matches a backslash followed by n, as JSON writes a line break, and not a line break itself.
struct BrokenInput {
    // Becomes the last part of the googletest name, so it must be unique in the table and consist
    // of ASCII letters, digits and underscores; googletest refuses other names when it registers
    // the tests.
    const char* name;
    // May be empty. It is joined to the command with &&, so a setup that fails skips the command
    // and its own status is the one compared. Its output is captured too, and a message printed
    // here could satisfy the check in place of the command's. The text is placed before "; }", so
    // it must not end in a semicolon of its own.
    const char* setup;    // shell, run first in $DIR
    // A pipeline reports the status of its last part: in the rows ending in "| grep notice", 0
    // means that a notice line was found, and the status of the game itself is not seen. Where a
    // row could wait forever, as on a FIFO, timeout ends it with status 124, which no row expects.
    // $AS stands unquoted in front of $BIN so that the shell splits it into the words of a command
    // prefix, or drops it when it is empty.
    const char* command;  // shell; $BIN is the game binary, $DIR a fresh folder, $CONTENT the shipped content
    // In the rows below 2 goes with refused arguments, content, replays and scripts, 1 with a
    // store that cannot be used or a write that fails, and 0 with a run that goes on in spite of
    // the damage. A row expecting 0 still needs its message, since that is what shows the problem
    // was reported.
    int exitCode;
    // Searched for as plain text, not as a pattern, and without expanding variables. The temporary
    // folder differs from run to run, so messages that name a file in it begin at a stable part
    // such as "l.json:". It must not be empty, because an empty text is found in any output.
    const char* message;  // must appear in the output
};

// As root, file modes do not stop writes: the read-only cases run as nobody.
std::string AsUnprivileged() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

// Many numbers sit just past a type's limit: -2147483649 is one below the smallest 32-bit integer,
// 4294967296 is 2^32 and 18446744073709551616 is 2^64. 1e308 fits a double but not a float, 1e400
// fits neither, and 1e-400 would round to 0, which lies inside the allowed range. The sed rows
// damage a copy of the shipped content by matching its literal text, such as "fireDelay": 0.15.
// When that text changes, sed replaces nothing, the copy stays as shipped and the row fails, so
// the pattern has to follow the content.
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
     "mkdir -p levels && sed 's/\"z\": 290.0/\"z\": 455.0/' $CONTENT/levels/level_1.json > levels/l.json",
     "$BIN check-content $DIR/levels/l.json", 2, "l.json: /spawner/presets/2/z: expected a z before the route's preFinish (450)"},
    {"tutorial_money_of_millions",
     "mkdir -p levels && sed 's/\"money\": 300/\"money\": 5000000/' $CONTENT/levels/level_1.json > levels/l.json",
     "$BIN check-content $DIR/levels/l.json", 2, "l.json: /tutorial/money: expected an integer in 0..1000000"},
    {"level_outside_a_levels_folder", "sed 's/\"price\": 150/\"price\": -150/' $CONTENT/levels/level_1.json > l.json",
     "$BIN check-content $DIR/l.json", 2, "l.json: checked as level (guessed from its keys; --kind chooses)"},
    {"unknown_content_kind", "echo '{}' > x.json", "$BIN check-content --kind sound $DIR/x.json", 2, "--kind: sound not in"},
    // Nested 30,000 deep, in a file checked alone and in a copied content folder the game is to play.
    {"content_nested_30000_deep", "python3 -c \"print('[' * 30000 + ']' * 30000)\" > deep.json",
     "$BIN check-content --kind particles $DIR/deep.json", 2, "deep.json: /0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0: expected at most 64 levels of nested arrays and objects"},
    {"sim_on_content_nested_30000_deep",
     "cp -r $CONTENT c && python3 -c \"print('{\\\"startLifetime\\\": ' + '[' * 30000 + ']' * 30000 + '}')\" > c/particles/explosion.json",
     "$BIN sim --content $DIR/c --save-dir $DIR/s --frames 5", 2, "particles/explosion.json: /startLifetime/0/0/0/0/0/0/0/0"},
    {"play_on_content_nested_30000_deep",
     "cp -r $CONTENT c && python3 -c \"print('{\\\"layers\\\": ' + '[' * 30000 + ']' * 30000 + '}')\" > c/animation/player.json",
     "env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 $BIN play --content $DIR/c --save-dir $DIR/s", 2,
     "animation/player.json: /layers/0/0/0/0/0/0/0/0"},
    {"sim_on_an_animation_file_check_content_refuses",
     "cp -r $CONTENT c && echo '{\"layers\": [{\"states\": [{\"name\": \"Idle\"}], \"transitions\": [{\"from\": \"Idle\", \"to\": \"Smash\", \"hasExitTime\": true}]}]}' > c/animation/tank.json",
     "$BIN sim --content $DIR/c --save-dir $DIR/s --frames 5", 2, "animation/tank.json: /layers/0/transitions/0/to: expected a state of the layer"},
    {"sim_on_a_prefab_of_10000_parts",
     "cp -r $CONTENT c && python3 -c \"import json; p = 'c/prefabs/platform.json'; d = json.load(open(p)); "
     "d['parts'] = d['parts'] * 4000; json.dump(d, open(p, 'w'))\"",
     "timeout 60 $BIN sim --content $DIR/c --save-dir $DIR/s --frames 5", 2,
     "prefabs/platform.json: /parts: expected at most 256 elements in an array"},
    {"content_key_given_twice", "mkdir -p particles && echo '{\"maxParticles\": 5, \"maxParticles\": 6}' > particles/fx.json",
     "$BIN check-content $DIR/particles/fx.json", 2, "fx.json: /maxParticles: expected each key once in an object; \"maxParticles\" is there twice"},
    // Special files: refused at once, never waited on or read to the end.
    {"check_content_of_a_fifo", "mkfifo f.json", "timeout 20 $BIN check-content $DIR/f.json", 2,
     "f.json: cannot be read (a pipe, not a regular file)"},
    {"check_content_of_dev_zero", "", "timeout 20 $BIN check-content /dev/zero", 2, "/dev/zero: cannot be read (a device, not a regular file)"},
    // The content folder itself.
    {"content_folder_missing", "", "$BIN check-content --content /nonexistent", 2, "ironhaul: --content /nonexistent: no such folder"},
    {"content_folder_missing_for_sim", "", "$BIN sim --content $DIR/none --save-dir $DIR/s", 2, "none: no such folder"},
    {"content_folder_a_file", "echo '{}' > f.json", "$BIN check-content --content $DIR/f.json", 2, "f.json: not a folder"},
    {"content_folder_empty", "mkdir empty", "$BIN check-content --content $DIR/empty", 2, "check-content: no content files (*.json) in"},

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
    {"seed_negative", "", "$BIN sim --save-dir $DIR --frames 1 --seed -1", 2,
     "--seed: expected a whole number in 0..18446744073709551615, got '-1'"},
    {"seed_past_64_bits", "", "$BIN sim --save-dir $DIR --frames 1 --seed 18446744073709551616", 2,
     "got '18446744073709551616'"},
    {"balance_seed_negative", "", "$BIN balance --out $DIR/b --seed -3", 2, "--seed: expected a whole number"},
    {"seconds_below_the_smallest_number", "", "$BIN sim --save-dir $DIR --seconds 1e-400", 2,
     "--seconds: expected a number in 0..604800, got '1e-400'"},
    {"save_dir_empty", "", "$BIN sim --save-dir '' --frames 1", 2, "--save-dir: expected a non-empty value"},
    {"prefs_save_dir_empty", "", "$BIN prefs --save-dir '' list", 2, "--save-dir: expected a non-empty value"},
    {"balance_save_dir_empty", "", "$BIN balance --save-dir '' --out $DIR/b", 2, "--save-dir: expected a non-empty value"},
    {"until_empty", "", "$BIN sim --save-dir $DIR --until ''", 2, "--until: expected a non-empty value"},
    {"events_path_empty", "", "$BIN sim --save-dir $DIR --frames 1 --events ''", 2, "--events: expected a non-empty value"},
    {"script_without_steps", "printf '# nothing to do\\n\\n' > empty.scn", "$BIN sim --save-dir $DIR --script $DIR/empty.scn", 2,
     "empty.scn: the scenario has no steps"},
    {"pref_key_with_a_newline", "", "$BIN prefs --save-dir $DIR set \"$(printf 'a\\nPlayerMoney=999')\" 1", 2,
     "'a\\x0aPlayerMoney=999': a key has no control characters"},
    {"pref_key_too_long", "", "$BIN prefs --save-dir $DIR set $(printf 'k%.0s' $(seq 300)) 1", 2, "a key has at most 200 bytes"},
    {"pref_key_listed_on_one_line",
     "python3 -c \"import sqlite3; c = sqlite3.connect('prefs.sqlite'); c.execute('CREATE TABLE prefs(key TEXT PRIMARY KEY, "
     "value INTEGER NOT NULL)'); c.execute('INSERT INTO prefs VALUES (?, 1)', ('a\\\\nPlayerMoney=999',)); c.commit()\"",
     "$BIN prefs --save-dir $DIR list", 0, "a\\x0aPlayerMoney=999=1"},

    // Writes that fail name the file and end with exit 1.
    {"events_to_a_full_disk", "", "$BIN sim --save-dir $DIR --frames 5 --events /dev/full", 1,
     "cannot write the events to /dev/full: No space left on device"},
    {"recording_to_a_full_disk", "", "$BIN sim --save-dir $DIR --frames 5 --record /dev/full", 1,
     "cannot write the replay /dev/full: No space left on device; the recording is incomplete"},
    {"stats_to_a_full_disk", "", "$BIN sim --fresh-save --autoplay --levels 1-1 --policy none --stats /dev/full", 1,
     "cannot write the measurements to /dev/full: No space left on device"},
    {"save_on_a_full_disk", "", "IRONHAUL_PREFS_DISK_FULL_AFTER=20 $BIN sim --save-dir $DIR/s --autoplay --levels 1-1", 1,
     "the progress of this run could not be saved in"},
    {"soak_on_a_full_disk", "", "IRONHAUL_PREFS_DISK_FULL_AFTER=20 $BIN soak --save-dir $DIR/s --levels 1", 1,
     "the progress of this run could not be saved in"},
    {"full_disk_told_in_game", "",
     "IRONHAUL_PREFS_DISK_FULL_AFTER=20 $BIN sim --save-dir $DIR/s --autoplay --levels 1-1 --events - | grep notice", 0,
     "\"text\":\"THE DISK IS FULL: NOTHING IS SAVED\\nFREE SOME SPACE TO KEEP YOUR PROGRESS\""},
    {"pref_set_on_a_full_disk", "$BIN prefs --save-dir $DIR/s set PlayerMoney 1",
     "IRONHAUL_PREFS_DISK_FULL_AFTER=1 $BIN prefs --save-dir $DIR/s set PlayerMoney 5", 1, "database or disk is full"},

    // Special files in place of a store, a recording or a script are refused, never waited on.
    {"store_is_a_fifo", "mkdir s && mkfifo s/prefs.sqlite", "timeout 20 $BIN prefs --save-dir $DIR/s list", 1,
     "prefs.sqlite is a FIFO, not a save file"},
    {"sim_on_a_store_that_is_a_fifo", "mkdir s && mkfifo s/prefs.sqlite", "timeout 20 $BIN sim --save-dir $DIR/s --frames 1", 1,
     "prefs.sqlite cannot be used (see the error above); nothing of this run was kept"},
    {"replay_is_a_fifo", "mkfifo r.replay", "timeout 20 $BIN sim --replay $DIR/r.replay", 2,
     "r.replay is a FIFO, not a regular file"},
    {"script_is_a_fifo", "mkfifo s.scn", "timeout 20 $BIN sim --save-dir $DIR --script $DIR/s.scn", 2,
     "s.scn: is a FIFO, not a regular file"},
    {"replay_screen_past_32_bits",
     "$BIN sim --fresh-save --frames 3 --record r.replay > /dev/null && sed -i '1s/\"screen\":\\[[0-9]*/\"screen\":[4294967296/' r.replay",
     "$BIN sim --replay $DIR/r.replay", 2, "r.replay:1: screen width: expected a 32-bit integer, got 4294967296"},
    {"replay_pref_past_32_bits",
     "$BIN prefs --save-dir $DIR/s set PlayerMoney 5 && $BIN sim --save-dir $DIR/s --frames 3 --record r.replay > /dev/null && "
     "sed -i '1s/\"PlayerMoney\":5/\"PlayerMoney\":2147483648/' r.replay",
     "$BIN sim --replay $DIR/r.replay", 2, "prefs/PlayerMoney: expected a 32-bit integer, got 2147483648"},

    // Damaged saves: set aside or read, and play goes on; the player is told on screen.
    {"save_file_of_garbage", "head -c 5000 /dev/urandom > prefs.sqlite", "$BIN prefs --save-dir $DIR list", 0,
     "cannot be used (file is not a database); moved it aside to"},
    {"save_file_of_garbage_told_in_game", "head -c 5000 /dev/urandom > prefs.sqlite",
     "$BIN sim --save-dir $DIR --frames 5 --events - | grep notice", 0,
     "\"text\":\"YOUR SAVE FILE WAS DAMAGED\\nNOTHING COULD BE READ: A NEW GAME STARTS\""},
    {"save_with_a_damaged_index_recovered", "$BIN prefs --save-dir $DIR set PlayerMoney 77 >/dev/null && truncate -s -1 prefs.sqlite",
     "$BIN sim --save-dir $DIR --frames 5 --events - | grep notice && test \"$($BIN prefs --save-dir $DIR get PlayerMoney)\" = 77", 0,
     "\"text\":\"YOUR SAVE FILE WAS DAMAGED\\nWHAT COULD BE READ WAS RECOVERED\""},
    {"write_protected_save_file", "$BIN prefs --save-dir $DIR/s set PlayerMoney 77 && chmod -R a+rwX $DIR && chmod 444 $DIR/s/prefs.sqlite",
     "$AS $BIN prefs --save-dir $DIR/s set PlayerMoney 5", 1, "(the file is write-protected); playing on with the saved progress"},
    {"read_only_save_on_a_path_starting_with_two_slashes",
     "$BIN prefs --save-dir $DIR/s set PlayerMoney 77 && chmod -R a+rX $DIR && chmod 555 $DIR/s",
     "$AS $BIN prefs --save-dir /$DIR/s list", 0, "PlayerMoney=77"},
    {"read_only_save_folder", "$BIN prefs --save-dir $DIR/s set PlayerMoney 77 && chmod -R a+rX $DIR && chmod 555 $DIR/s",
     "$AS $BIN prefs --save-dir $DIR/s list", 0, "playing on with the saved progress, but nothing from this run will be kept"},
    {"read_only_save_written", "$BIN prefs --save-dir $DIR/s set PlayerMoney 77 && chmod -R a+rX $DIR && chmod 555 $DIR/s",
     "$AS $BIN prefs --save-dir $DIR/s set PlayerMoney 5", 1, "cannot write the store in"},
};

// Needs no members of its own: the base class hands each test its row through GetParam. As every
// row is a separate test, a failed ASSERT ends that row only.
class BrokenInputs : public ::testing::TestWithParam<BrokenInput> {};

TEST_P(BrokenInputs, EndWithTheirExitCodeAndMessage) {
    const BrokenInput& c = GetParam();
    // Each row has its own folder, so rows can reuse names such as l.json or prefs.sqlite without
    // seeing each other's files.
    TempDir dir;
    // These assignments stand before the inner sh and so reach it as environment variables. The
    // second shell is needed: in a single one, $BIN on the same line would be expanded before the
    // assignment took effect. The values go between single quotes unchanged, so none of the paths
    // may contain a single quote.
    const std::string env = "BIN='" + std::string(IRONHAUL_BINARY) + "' DIR='" + dir.str() + "' CONTENT='" +
                            ContentFiles::Root() + "' AS='" + AsUnprivileged() + "'";
    // The chmod lets other users enter the folder, which the rows running as nobody depend on. An
    // empty setup is replaced by "true" because a brace group without a command is a syntax error.
    // A row without setup thus runs chmod 755 "$DIR" && cd "$DIR" && { true; } && followed by its
    // command.
    const std::string script = std::string("chmod 755 \"$DIR\" && cd \"$DIR\" && { ") + (*c.setup ? c.setup : "true") +
                               "; } && " + c.command;
    // The script is handed over as one single-quoted argument, so the outer shell leaves its
    // variables for the inner one to expand. The redirection at the end covers the whole inner
    // shell: popen reads standard output only, and error messages would otherwise be missing from
    // the text that is searched.
    const std::string shell = env + " sh -c '" + [&] {
        std::string quoted;
        // A single quote cannot be escaped inside single quotes, so each one becomes four
        // characters: close the quotes, an escaped quote, open them again. For example, echo '{}'
        // turns into echo '\''{}'\''.
        for (char ch : script) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
        return quoted;
    }() + "' 2>&1";
    FILE* p = popen(shell.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    // Read in blocks until end of file, before pclose: closing the pipe early could stop a command
    // that is still writing. A block is not null-terminated, so it is appended by the count fread
    // returned.
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // Waits for the shell to end and returns a wait status, in which the exit code is only one
    // part; hence the macros below.
    const int status = pclose(p);
    // WEXITSTATUS means something only after a normal exit. When a signal kills the game under a
    // shell that lives on, the shell usually exits with 128 plus the signal number, for example
    // 139 for signal 11, and the comparison with the row's 0, 1 or 2 fails.
    ASSERT_TRUE(WIFEXITED(status)) << out;
    // Both results are checked with EXPECT, so a wrong exit code does not hide a wrong message,
    // and the captured output is printed with either.
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot:\n" << out;
}

// Without this the TEST_P body would have no rows to run. The generator uses the row's name in
// place of an index, giving names such as
// Table/BrokenInputs.EndWithTheirExitCodeAndMessage/seed_negative, by which a single row can be
// picked with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(Table, BrokenInputs, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenInput>& info) { return std::string(info.param.name); });
}  // namespace
