/*
 * Merges the stats files of all jobs into two CSV tables. Each line is parsed on its own and its
 * row field decides where it goes: level rows to runs.csv, samples to timeline.csv, other kinds
 * nowhere. Seed and policy come from the job rather than the line, and Row and Field do the CSV
 * formatting.
 */
#include "app/balance/BalanceTables.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {
// Null becomes an empty cell, strings lose their JSON quotes and other values keep their JSON
// text. Quotes are added only when the text holds a comma, quote or line break: a,"b" becomes
// "a,""b""".
std::string Field(const nlohmann::json& v) {
    std::string text = v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void Row(std::ofstream& out, const std::vector<nlohmann::json>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << Field(fields[i]);
    out << "\n";
}
}  // namespace

const std::vector<std::string>& KillKinds() {
    static const std::vector<std::string> kinds = {"gatling", "mortar", "tesla", "soldier", "melee"};
    return kinds;
}

bool WriteBalanceTables(const std::vector<BalanceJob>& jobs, const std::string& outDir, std::string& error) {
    std::ofstream runs(outDir + "/runs.csv"), timeline(outDir + "/timeline.csv");
    if (!runs || !timeline) {
        error = "cannot write the tables in " + outDir;
        return false;
    }
    runs << "seed,policy,level,attempt,result,drive_time";
    // The rows below push their kills in this same KillKinds order, between drive_time and
    // money_start; a change to either side must be made in both.
    for (const std::string& kind : KillKinds()) runs << ",kills_" << kind;
    runs << ",money_start,money_end,money_after,spent,damage_taken,max_health,purchases\n";
    timeline << "seed,policy,level,attempt,t,money,health,zombies\n";
    for (const BalanceJob& job : jobs) {
        std::ifstream in(job.statsPath);
        std::string line;
        while (std::getline(in, line)) {
            // With exceptions off, a bad line, such as one cut short when a run broke, yields a
            // discarded value that the object test skips.
            const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
            if (!r.is_object()) continue;
            const std::string kind = r.value("row", "");
            if (kind == "level") {
                std::vector<nlohmann::json> f = {job.seed, job.policy, r["level"], r["attempt"], r["result"], r["drive_time"]};
                const nlohmann::json kills = r.value("kills", nlohmann::json::object());
                // A kind missing from the row counts as 0, which keeps the columns aligned.
                for (const std::string& k : KillKinds()) f.push_back(kills.value(k, 0));
                for (const char* name : {"money_start", "money_end", "money_after", "spent", "damage_taken", "max_health", "purchases"}) f.push_back(r[name]);
                Row(runs, f);
            } else if (kind == "sample") {
                Row(timeline, {job.seed, job.policy, r["level"], r["attempt"], r["t"], r["money"], r["health"], r["zombies"]});
            }
        }
    }
    return true;
}
