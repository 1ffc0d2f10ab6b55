/*
 * Checks the numbers in a parsed content file against a table of ranges keyed by content kind and
 * JSON path. Check starts a Walker at the root; the walker builds the path of each value it
 * reaches and asks Find for the first table row that fits. A value with a row is tested by
 * CheckRanged and not descended into further, while a number without one must still lie within the
 * default limit. Problems are added to the issues and the walk goes on, so one pass can report
 * several.
 */
#include "scenes/ContentRanges.h"

#include <fmt/format.h>

#include <cmath>

namespace {
constexpr auto Whole = ContentRange::Whole;
// Shared ceiling of 100 million for money amounts: prices, enemy rewards, level money and the
// crew's initialValue.
constexpr double Price = 100000000.0;

// Specific lines first: the first match wins.
const std::vector<ContentRange> kTable = {
    // Sizes, colours and places, wherever they appear.
    {"*", "/**/size", 0.001, 1000},
    {"*", "/**/zoneSize", 0.1, 1000},
    {"*", "/**/color", 0, 1},
    {"*", "/**/colors/*", 0, 1},
    {"*", "/**/scale", 0.01, 100},
    {"*", "/**/rotation", -360, 360},
    {"*", "/**/yaw", -360, 360},
    {"*", "/**/leftRotation", -360, 360},
    {"*", "/**/rightRotation", -360, 360},
    {"*", "/**/price", 0, Price, Whole},
    {"*", "/**/health", 1, 1000000, Whole},
    {"*", "/**/damage", 0, 1000000, Whole},
    {"*", "/**/position", -10000, 10000},
    {"*", "/**/finalLocalPosition", -10000, 10000},

    // Levels.
    {"level", "/train/maxSpeed", 0, 1000},
    {"level", "/train/accelerationSpeed", 0, 1000},
    {"level", "/train/deckHeight", 0, 100},
    {"level", "/train/deckHalfWidth", 0.1, 100},
    {"level", "/train/gap", 0, 100},
    {"level", "/train/wagons/*/length", 0.5, 200},
    {"level", "/player/speed", 0, 1000},
    {"level", "/player/detectorRadius", 0, 100},
    {"level", "/player/healthBarHideAfter", 0, 3600},
    {"level", "/camera/fieldOfView", 1, 179},
    {"level", "/holograms/minAlpha", 0, 1},
    {"level", "/holograms/maxAlpha", 0, 1},
    {"level", "/holograms/speed", 0, 100},
    {"level", "/station/gates/delay", 0, 3600},
    {"level", "/station/gates/time", 0, 3600},
    {"level", "/crew/*/initialValue", 0, Price, Whole},
    {"level", "/crew/*/levelMultiplier", 0, 100},
    {"level", "/spawner/delay", 0, 3600},
    {"level", "/spawner/attackTrainNumber", 0, 10000, Whole},
    {"level", "/spawner/preFinishSpeed", 0, 1000},
    {"level", "/spawner/preFinishDeaccelerationSpeed", 0, 1000},
    {"level", "/spawner/zoneBehind", 0, 10000},
    {"level", "/spawner/presets/*/enemies/*/count", 0, 10000, Whole},
    {"level", "/props/barrels/*/range", 0, 1000},
    {"level", "/route/*", -10000, 10000},
    {"level", "/station/gates/z", -10000, 10000},
    {"level", "/train/wagons/*/z", -10000, 10000},
    {"level", "/spawner/presets/*/z", -10000, 10000},
    {"level", "/tutorial/guide", 1, 2, Whole},
    {"level", "/tutorial/money", 0, 1000000, Whole},
    {"level", "/**/filters/*/level", 0, 9999, Whole},

    // Enemy templates (prefabs with an "enemy" block); speeds in m/s, times in seconds.
    {"prefab", "/enemy/height", 0.1, 100},
    {"prefab", "/enemy/reward", 0, Price, Whole},
    {"prefab", "/enemy/jumpHeight", 0, 100},
    {"prefab", "/enemy/jumpScale", 0.01, 10},
    {"prefab", "/enemy/jumpTime", 0.01, 60},
    {"prefab", "/enemy/attackJumpTime", 0.01, 60},
    {"prefab", "/enemy/backJumpTime", 0.01, 60},
    {"prefab", "/enemy/attackDelay", 0, 600},
    {"prefab", "/enemy/attackDistance", 0, 100},
    {"prefab", "/enemy/radius", 0, 100},
    {"prefab", "/enemy/groundSpeed", 0, 100},
    {"prefab", "/enemy/trainSpeed", 0, 100},
    {"prefab", "/enemy/runBackSpeed", 0, 100},
    {"prefab", "/enemy/tint", 0, 1},
    {"prefab", "/enemy/healthBarHideAfter", 0, 3600},

    // Shared tables.
    {"config", "/levels/*/level", 1, 100000, Whole},
    {"config", "/levels/*/money", 0, Price, Whole},
    // Turret and crew tables: fire delays from 10 ms to a minute.
    {"config", "/activationLevel", 0, 1000, Whole},
    {"config", "/gunnerDamage", 1, 10},
    {"config", "/levels/*/fireDelay", 0.01, 60},
    {"config", "/levels/*/fireDamage", 0, 1000000, Whole},
    {"config", "/levels/*/meleeDamage", 0, 1000000, Whole},

    // Particle effects.
    {"particles", "/maxParticles", 1, 100000, Whole},
    {"particles", "/bursts/*/count", 0, 100000, Whole},
    {"particles", "/bursts/*/time", 0, 3600},
    {"particles", "/randomSeed", 0, 4294967295.0, Whole},
    {"particles", "/duration", 0.001, 3600},
    {"particles", "/rateOverTime", 0, 100000},
    {"particles", "/startLifetime", 0, 3600},
    {"particles", "/startSpeed", -1000, 1000},
    {"particles", "/startSize", 0, 1000},
    {"particles", "/startColor", 0, 1},
    {"particles", "/colorOverLifetimeStart", 0, 1},
    {"particles", "/colorOverLifetimeEnd", 0, 1},
    {"particles", "/sizeOverLifetimeEnd", 0, 1000},
    {"particles", "/gravityModifier", -100, 100},
    {"particles", "/shapeRadius", 0, 1000},
    {"particles", "/shapeAngle", 0, 180},

    // Animation.
    {"rig", "/clips/*/length", 0.001, 600},
    {"rig", "/clips/*/startTime", 0, 600},
    {"rig", "/clips/*/keys/*/time", 0, 600},
    {"rig", "/parts/*/offset", -100, 100},
    {"animator", "/layers/*/states/*/length", 0.001, 600},
    {"animator", "/layers/*/transitions/*/exitTime", 0, 100},

    // Engine settings.
    {"physics", "/layers/*", 0, 31, Whole},
    {"physics", "/gravity", -1000, 1000},
};

// Splits a path at its slashes: "/train/gap" gives "train" and "gap", and the empty path of the
// root gives no steps. The results are views into the given text, which must outlive them.
std::vector<std::string_view> Steps(std::string_view path) {
    std::vector<std::string_view> out;
    size_t start = 1;
    // Using <= keeps an empty last step: in "/a/" start reaches 3, the size, and "" is still added
    // after "a". An empty object key therefore counts as a step.
    while (start <= path.size() && !path.empty()) {
        const size_t end = path.find('/', start);
        out.push_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

bool Matches(const std::vector<std::string_view>& pattern, size_t p, const std::vector<std::string_view>& steps, size_t s) {
    if (p == pattern.size()) return s == steps.size();
    if (pattern[p] == "**") {
        for (size_t skip = s; skip <= steps.size(); ++skip)
            if (Matches(pattern, p + 1, steps, skip)) return true;
        return false;
    }
    // Pattern steps remain but the path has run out. This also guards the steps[s] access below.
    if (s == steps.size()) return false;
    return (pattern[p] == "*" || pattern[p] == steps[s]) && Matches(pattern, p + 1, steps, s + 1);
}

std::string Expectation(const ContentRange& r) {
    return fmt::format("expected {} in {}..{}", r.type == Whole ? "an integer" : "a number", r.min, r.max);
}

// Both bounds are inclusive. Anything but a number fails, so a string or null at a ranged path is
// reported too. Whole looks at the value and not at how it is written: 5.0 passes and 5.5 does
// not.
bool InRange(const nlohmann::json& v, const ContentRange& r) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && d >= r.min && d <= r.max && (r.type != Whole || std::floor(d) == d);
}

// Escapes a key as JSON Pointer does, so a slash inside it is not taken for a step: "a/b" becomes
// "a~1b". The tilde is escaped as well, otherwise a key spelled "a~1b" would produce the same
// path.
std::string EscapePointer(std::string_view key) {
    std::string out;
    for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return out;
}

// Holds references to the caller's file name and issues, so it must not outlive the call that made
// it.
struct Walker {
    std::string_view kind;
    const std::string& file;
    ContentIssues& issues;

    void Visit(const nlohmann::json& v, const std::string& path) {
        // The lookup comes before the descent, so a row claims the whole value. An object found
        // where a number is expected gives one issue, and its members are not visited.
        if (const ContentRange* range = ContentRanges::Find(kind, path)) return CheckRanged(v, path, *range);
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) Visit(it.value(), path + "/" + EscapePointer(it.key()));
        } else if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) Visit(v[i], path + "/" + std::to_string(i));
        } else if (v.is_number()) {
            // Only the bounds and the number type of this range are used; it is never matched
            // against a path. Strings, booleans and nulls without a row pass unchecked.
            static const ContentRange fallback{"*", "/**", -ContentRanges::DefaultLimit, ContentRanges::DefaultLimit};
            if (!InRange(v, fallback)) issues.Add(file, path, Expectation(fallback));
        }
    }

    // A ranged value is a number, or an array of numbers (a vector, a colour, a [min, max] pair).
    void CheckRanged(const nlohmann::json& v, const std::string& path, const ContentRange& range) {
        // Goes one level deep: a route point [3, 40] at "/route/0" is tested per element, and a
        // bad second one is reported at "/route/0/1". A nested array fails as a non-number, and an
        // empty array passes.
        if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i)
                if (!InRange(v[i], range)) issues.Add(file, path + "/" + std::to_string(i), Expectation(range));
        } else if (!InRange(v, range)) {
            issues.Add(file, path, Expectation(range));
        }
    }
};
}  // namespace

namespace ContentRanges {
const std::vector<ContentRange>& Table() { return kTable; }

const ContentRange* Find(std::string_view kind, std::string_view jsonPath) {
    const std::vector<std::string_view> steps = Steps(jsonPath);
    for (const ContentRange& r : kTable)
        if ((r.kind == "*" || r.kind == kind) && Matches(Steps(r.path), 0, steps, 0)) return &r;
    return nullptr;
}

void Check(const nlohmann::json& root, std::string_view kind, const std::string& file, ContentIssues& issues) {
    // The root's path is empty, and each level below adds "/" and its key or index, which is the
    // form Steps expects.
    Walker{kind, file, issues}.Visit(root, "");
}
}  // namespace ContentRanges
