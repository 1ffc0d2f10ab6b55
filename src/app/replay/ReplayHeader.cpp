#include "app/replay/ReplayHeader.h"

nlohmann::json ReplayHeader::ToJson() const {
    nlohmann::json j = {{"replay", 1},          {"seed", seed},           {"content_hash", contentHash}, {"scene", scene},
            {"screen", {screenWidth, screenHeight}}, {"prefs", prefs}};
    if (build) j["build"] = build->ToJson();
    return j;
}

ReplayHeader ReplayHeader::FromJson(const nlohmann::json& j) {
    ReplayHeader h;
    if (j.value("replay", 0) != 1) throw std::runtime_error("the first line is not a replay header ({\"replay\": 1, ...})");
    h.seed = j.at("seed").get<uint64_t>();
    h.contentHash = j.at("content_hash").get<std::string>();
    h.scene = j.at("scene").get<std::string>();
    h.screenWidth = j.at("screen").at(0).get<int>();
    h.screenHeight = j.at("screen").at(1).get<int>();
    h.prefs = j.at("prefs").get<std::map<std::string, int>>();
    if (j.contains("build")) h.build = BuildInfo::FromJson(j.at("build"));
    return h;
}
