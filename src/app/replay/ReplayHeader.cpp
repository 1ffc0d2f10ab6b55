/*
 * Converts the header to and from the JSON object on a replay's first line. ToJson writes the
 * marker "replay": 1, and FromJson demands it before reading any other field. Numbers are
 * range-checked before they are narrowed.
 */
#include "app/replay/ReplayHeader.h"

#include <climits>

nlohmann::json ReplayHeader::ToJson() const {
    nlohmann::json j = {{"replay", 1},          {"seed", seed},           {"content_hash", contentHash}, {"scene", scene},
                        {"screen", {screenWidth, screenHeight}}, {"prefs", prefs}};
    // Without a build the key is left out, which is what FromJson tests with contains.
    if (build) j["build"] = build->ToJson();
    return j;
}

namespace {
// A header number that does not fit its field is refused, never wrapped into another value.
int Int32(const nlohmann::json& v, const std::string& what) {
    if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned: read as int64_t, 18446744073709551615 would
        // turn into -1 and pass the range test.
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                                 : v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
        if (fits) return static_cast<int>(v.get<int64_t>());
    }
    throw std::runtime_error(what + ": expected a 32-bit integer, got " + v.dump());
}
}  // namespace

ReplayHeader ReplayHeader::FromJson(const nlohmann::json& j) {
    ReplayHeader h;
    if (j.value("replay", 0) != 1) throw std::runtime_error("the first line is not a replay header ({\"replay\": 1, ...})");
    const nlohmann::json& seed = j.at("seed");
    // The library stores parsed non-negative integers as unsigned; the second test admits a
    // non-negative value held as signed. -1 and 1.5 are both refused.
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<int64_t>() >= 0))
        throw std::runtime_error("seed: expected a whole number in 0..18446744073709551615, got " + seed.dump());
    h.seed = seed.get<uint64_t>();
    h.contentHash = j.at("content_hash").get<std::string>();
    h.scene = j.at("scene").get<std::string>();
    h.screenWidth = Int32(j.at("screen").at(0), "screen width");
    h.screenHeight = Int32(j.at("screen").at(1), "screen height");
    for (const auto& [key, value] : j.at("prefs").items()) h.prefs[key] = Int32(value, "prefs/" + key);
    if (j.contains("build")) h.build = BuildInfo::FromJson(j.at("build"));
    return h;
}
