/*
 * Reads a whole replay file into memory and parses it line by line into a Recording, stopping with
 * a message at the first fault. The order is fixed: a header, the frames, one end line; blank
 * lines are skipped but still counted, so messages name real line numbers. The parse loop refuses
 * bad lines, and the checks after it catch a file that ended too early or lost frames.
 */
#include "app/replay/Recording.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/RegularFile.h"
#include "platform/Time.h"

namespace {
// Recordings of long soaks run to hundreds of megabytes; more than this is not a recording.
constexpr uint64_t MaxReplayBytes = 1ull << 30;

// Frames count from 1 here: with 120 frames read, the message names frame 120. The line is left
// out when no frame was read, as lastLine is then still 0.
std::string Incomplete(const std::string& path, const Recording& r, int lastLine, const std::string& why) {
    std::ostringstream s;
    s << path << ": incomplete recording (" << why << "); the last frame it holds is frame " << r.frames.size();
    if (!r.frames.empty()) s << " on line " << lastLine;
    s << ", and a replay of it would not end where the run ended";
    return s.str();
}
}  // namespace

namespace RecordingFile {
std::optional<Recording> Load(const std::string& path, std::string& error) {
    // Checked before the read, because the whole file goes into one string.
    if (const std::string problem = RegularFile::Problem(path, MaxReplayBytes); !problem.empty()) {
        error = "the replay " + path + " " + problem;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording r;
    std::istringstream lines(text);
    std::string line;
    // Line numbers start at 1, so an endLine of 0 means that no end line has been seen.
    int number = 0, lastFrameLine = 0, endLine = 0;
    long long endFrames = -1;
    bool sawHeader = false;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty()) continue;
        const std::string at = path + ":" + std::to_string(number) + ": ";
        // Tested before parsing, so even a valid frame after the end line is refused.
        if (endLine) {
            error = at + "a line after the end line (line " + std::to_string(endLine) + ")";
            return std::nullopt;
        }
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(line);
        } catch (const std::exception& e) {
            // A last line without its newline was cut in the middle of writing it.
            if (lines.eof() && text.back() != '\n') {
                // Frames before the cut are only counted for the message; nothing partial is
                // returned.
                error = Incomplete(path, r, lastFrameLine, "its last line is cut short");
                return std::nullopt;
            }
            error = at + e.what();
            return std::nullopt;
        }
        try {
            // The first line that is not blank must be the header, whatever it holds.
            if (!sawHeader) {
                r.header = ReplayHeader::FromJson(j);
                sawHeader = true;
            } else if (j.is_object() && j.value("end", false)) {
                // is_object is asked first because value() throws on any other JSON type. An
                // object whose "end" is absent or false is read as a frame.
                r.recordedHash = j.at("state_hash").get<std::string>();
                endFrames = j.at("frames").get<long long>();
                endLine = number;
            } else {
                InputFrame f = InputFrame::FromJson(j);
                // The engine takes 0..maximumDeltaTime; a recording never holds anything else.
                if (!std::isfinite(f.dt) || f.dt < 0.f || f.dt > Time::maximumDeltaTime()) {
                    // to_string prints six decimals and substr keeps five characters, so a limit
                    // of 0.333333 would read "0.333". In the test above, isfinite is what catches
                    // NaN, since NaN fails both comparisons.
                    error = at + "dt " + j.at("dt").dump() + " is out of range (a frame lasts 0.." +
                            std::to_string(Time::maximumDeltaTime()).substr(0, 5) + " s): a broken recording";
                    return std::nullopt;
                }
                r.frames.push_back(std::move(f));
                lastFrameLine = number;
            }
        } catch (const std::exception& e) {
            error = at + e.what();
            return std::nullopt;
        }
    }
    if (!sawHeader) {
        error = path + ": empty file (expected a replay header on line 1)";
        return std::nullopt;
    }
    if (!endLine) {
        error = Incomplete(path, r, lastFrameLine, "no end line with the run's state hash");
        return std::nullopt;
    }
    // Catches whole lines lost from the middle, which leave the rest well formed: an end line
    // counting 500 over 499 frames is refused.
    if (endFrames != static_cast<long long>(r.frames.size())) {
        error = path + ":" + std::to_string(endLine) + ": the end line counts " + std::to_string(endFrames) +
                " frames but the file holds " + std::to_string(r.frames.size()) + ": a broken recording";
        return std::nullopt;
    }
    return r;
}
}  // namespace RecordingFile
