/*
 * Turns script text into a list of steps, checking each line as it goes so that a run cannot start
 * on a malformed command. Load reads the file with a size limit and passes the text to Parse,
 * which strips comments, splits each line into words and hands them to ParseLine. ParseLine fills
 * one step and reports trouble by returning a message, with an empty string meaning success; Parse
 * adds file and line to it and stops at the first bad line. The step's fields are shared between
 * verbs, so `number` may be a duration, a timeout, a radius or an expected value.
 */
#include "app/scenario/ScenarioScript.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/scenario/ObjectStats.h"
#include "platform/RegularFile.h"

namespace {
// Splits on any run of whitespace, so indentation and tabs do not matter; a blank line gives an
// empty list.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// A whole word as a decimal number ("12", "-0.5", "1e3"); strtod runs in the C locale the game never changes.
bool Number(const std::string& s, double& out) {
    // strtod would skip leading blanks and accept a plus sign, so both are turned away first.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0])) || s[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // The whole word must be used up: "12s" stops at the "s" and is refused. errno catches values
    // out of range, such as "1e999".
    return errno == 0 && end == s.c_str() + s.size();
}

// Case matters: "win" is not a phase. The check turns a typo into a parse error instead of a wait
// that runs until its timeout.
bool IsPhase(const std::string& p) {
    for (const char* name : {"Intro", "Upgrade", "Defence", "Win", "Lose"})
        if (p == name) return true;
    return false;
}

// The runner's Compare treats anything it does not know as ">=", so an operator must be checked
// here first.
bool IsOperator(const std::string& op) {
    for (const char* o : {"==", "!=", "<", "<=", ">", ">="})
        if (op == o) return true;
    return false;
}

// Parses one line; returns an empty string or what is wrong with it.
std::string ParseLine(const std::vector<std::string>& w, ScenarioStep& s) {
    // `w` must hold at least one word; Parse skips blank lines before calling.
    const std::string& verb = w[0];
    // The number of arguments without the verb, so w[n] is the last word.
    const size_t n = w.size() - 1;
    // Reads the argument at `index` if there is one, else keeps the fallback. "wait_phase Win" has
    // n = 1, below index 2, so the timeout stays 300; "wait_phase Win 20" makes it 20. Negative
    // values are refused.
    auto optionalNumber = [&](size_t index, double fallback, const char* what) -> std::string {
        s.number = fallback;
        if (n < index) return {};
        if (!Number(w[index], s.number) || s.number < 0) return std::string("expected ") + what + ", got '" + w[index] + "'";
        return {};
    };
    if (verb == "wait") {
        s.verb = ScenarioVerb::Wait;
        // The count is tested first, so w[1] is not read when the argument is missing.
        if (n != 1 || !Number(w[1], s.number) || s.number < 0) return "expected 'wait SECONDS'";
        return {};
    }
    if (verb == "wait_phase") {
        s.verb = ScenarioVerb::WaitPhase;
        if (n < 1 || n > 2) return "expected 'wait_phase PHASE [TIMEOUT]'";
        s.target = w[1];
        if (!IsPhase(s.target)) return "expected a phase (Intro, Upgrade, Defence, Win, Lose), got '" + s.target + "'";
        return optionalNumber(2, 300.0, "a timeout in seconds");
    }
    if (verb == "wait_event") {
        s.verb = ScenarioVerb::WaitEvent;
        if (n < 1 || n > 2) return "expected 'wait_event TYPE[:VALUE] [TIMEOUT]'";
        const size_t colon = w[1].find(':');
        // Cuts at the first colon: "level_end:win" gives target "level_end" and key "win". Without
        // a colon substr takes the whole word and the key stays empty.
        s.target = w[1].substr(0, colon);
        if (colon != std::string::npos) s.key = w[1].substr(colon + 1);
        return optionalNumber(2, 300.0, "a timeout in seconds");
    }
    if (verb == "wait_ui") {
        s.verb = ScenarioVerb::WaitUi;
        if (n < 1 || n > 2) return "expected 'wait_ui OBJECT [TIMEOUT]'";
        s.target = w[1];
        return optionalNumber(2, 10.0, "a timeout in seconds");
    }
    if (verb == "seat" || verb == "aim") {
        s.verb = verb == "seat" ? ScenarioVerb::Seat : ScenarioVerb::Aim;
        if (n != 1) return verb == "seat" ? "expected 'seat OBJECT'" : "expected 'aim OBJECT|nearest'";
        s.target = w[1];
        return {};
    }
    if (verb == "fire") {
        s.verb = ScenarioVerb::Fire;
        // Zero is allowed and ends the step on its first frame.
        if (n != 1 || !Number(w[1], s.number) || s.number < 0) return "expected 'fire SECONDS'";
        return {};
    }
    if (verb == "walk_to") {
        s.verb = ScenarioVerb::WalkTo;
        if (n < 1 || n > 2) return "expected 'walk_to OBJECT [RADIUS]'";
        s.target = w[1];
        return optionalNumber(2, 0.6, "a radius");
    }
    if (verb == "tap") {
        s.verb = ScenarioVerb::Tap;
        if (n != 1) return "expected 'tap OBJECT'";
        s.target = w[1];
        return {};
    }
    if (verb == "key") {
        s.verb = ScenarioVerb::Key;
        if (n != 1) return "expected 'key KEY'";
        s.target = w[1];
        return {};
    }
    if (verb == "joystick") {
        s.verb = ScenarioVerb::Joystick;
        if (n != 2 || !Number(w[1], s.x) || !Number(w[2], s.y) || s.x < -1 || s.x > 1 || s.y < -1 || s.y > 1)
            return "expected 'joystick X Y' with X and Y in -1..1";
        return {};
    }
    if (verb == "expect") {
        s.verb = ScenarioVerb::Expect;
        if (n < 1) return "expected 'expect money|phase|scene OP VALUE' or 'expect pref KEY OP VALUE'";
        s.target = w[1];
        // Index of the word to read next: the operator, or the key for subjects that have one.
        size_t next = 2;
        if (s.target == "tutorial") {
            if (n != 2) return "expected 'expect tutorial STEP'";
            // The operator is not written in this form but is filled in, as the runner compares
            // tutorial steps by it.
            s.op = "==";
            s.value = w[2];
            return {};
        }
        if (s.target == "text") {
            // The rest of the line is the text, spaces included.
            if (n < 4 || (w[3] != "==" && w[3] != "!="))
                return "expected 'expect text OBJECT == TEXT' or 'expect text OBJECT != TEXT'";
            s.key = w[2];
            s.op = w[3];
            // The words are joined again with single spaces, so a run of spaces or a tab in the
            // script becomes one space in the expected text.
            for (size_t i = 4; i <= n; ++i) s.value += (i > 4 ? " " : "") + w[i];
            return {};
        }
        if (s.target == "pref" || s.target == "active" || s.target == "count" || ObjectStats::IsStat(s.target)) {
            if (n != 4)
                return "expected 'expect " + s.target +
                       (s.target == "pref" ? " KEY" : s.target == "count" ? " KIND" : " OBJECT") + " OP VALUE'";
            // Moves `next` from 2 to 3, so operator and value are read one word later than for
            // money, phase and scene.
            s.key = w[next++];
        } else if (s.target != "money" && s.target != "phase" && s.target != "scene") {
            return "expected money, phase, scene, pref, active, count, health, reload, height, text or tutorial after 'expect', got '" + s.target + "'";
        } else if (n != 3) {
            return "expected 'expect " + s.target + " OP VALUE'";
        }
        s.op = w[next++];
        // In "expect money >= 50" the operator is w[2] and the value w[3]. The text is kept for
        // messages, and its number goes into s.number below.
        s.value = w[next];
        if (!IsOperator(s.op)) return "expected an operator (== != < <= > >=), got '" + s.op + "'";
        if (s.target == "phase") {
            // Phases are names without an order, so "<" and the like make no sense for them.
            if (s.op != "==" && s.op != "!=") return "expected == or != for a phase";
            if (!IsPhase(s.value)) return "expected a phase (Intro, Upgrade, Defence, Win, Lose), got '" + s.value + "'";
        } else if (!Number(s.value, s.number)) {
            return "expected a number, got '" + s.value + "'";
        }
        return {};
    }
    return "unknown command '" + verb + "' (wait, wait_phase, wait_event, wait_ui, walk_to, tap, key, joystick, expect, seat, aim, fire)";
}
}  // namespace

namespace ScenarioParser {
namespace {
// 16 × 1,048,576 = 16,777,216 bytes.
constexpr uint64_t MaxScriptBytes = 16ull << 20;
}  // namespace

std::optional<ScenarioScript> Parse(const std::string& text, const std::string& file, std::string& error) {
    ScenarioScript script;
    script.file = file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so messages match the line numbers of an editor.
        ++number;
        // getline leaves the carriage return of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A "#" starts a comment wherever it stands, even inside the text of "expect text".
        const std::string content = line.substr(0, line.find('#'));
        const std::vector<std::string> w = Words(content);
        if (w.empty()) continue;
        ScenarioStep step;
        step.line = number;
        // There is at least one word here, so the search finds a position and substr gets a valid
        // start.
        step.text = content.substr(content.find_first_not_of(" \t"));
        while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\t')) step.text.pop_back();
        if (std::string problem = ParseLine(w, step); !problem.empty()) {
            error = file + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

// Parse accepts an empty script, so the check for at least one step is made here.
std::optional<ScenarioScript> Load(const std::string& file, std::string& error) {
    const std::optional<std::string> text = RegularFile::Read(file, MaxScriptBytes, error);
    if (!text) {
        // The reader has put its reason in `error`; this puts the context in front of it.
        error = "cannot read the scenario " + error;
        return std::nullopt;
    }
    std::optional<ScenarioScript> script = Parse(*text, file, error);
    // A script without a step would pass at once and prove nothing.
    if (script && script->steps.empty()) {
        error = file + ": the scenario has no steps (only blank lines and comments)";
        return std::nullopt;
    }
    return script;
}
}  // namespace ScenarioParser
