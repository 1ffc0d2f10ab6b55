#include "app/replay/ReplayRun.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "app/StartScene.h"
#include "app/replay/ContentHash.h"
#include "app/replay/InputFrame.h"
#include "app/replay/ReplayHeader.h"
#include "app/replay/StateHash.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"
#include "platform/RegularFile.h"
#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "scenes/BuildList.h"

namespace {
struct Replay {
    ReplayHeader header;
    std::vector<InputFrame> frames;
    std::optional<std::string> recordedHash;
};

// Recordings of long soaks run to hundreds of megabytes; more than this is not a recording.
constexpr uint64_t MaxReplayBytes = 1ull << 30;

bool Load(const std::string& path, Replay& replay, std::string& error) {
    if (const std::string problem = RegularFile::Problem(path, MaxReplayBytes); !problem.empty()) {
        error = "the replay " + path + " " + problem;
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the replay " + path;
        return false;
    }
    std::string line;
    int number = 0;
    try {
        while (std::getline(in, line)) {
            ++number;
            if (line.empty()) continue;
            const nlohmann::json j = nlohmann::json::parse(line);
            if (number == 1) replay.header = ReplayHeader::FromJson(j);
            else if (j.value("end", false)) replay.recordedHash = j.at("state_hash").get<std::string>();
            else replay.frames.push_back(InputFrame::FromJson(j));
        }
    } catch (const std::exception& e) {
        error = path + ":" + std::to_string(number) + ": " + e.what();
        return false;
    }
    if (number == 0) {
        error = path + ": empty file (expected a replay header on line 1)";
        return false;
    }
    return true;
}
}  // namespace

int RunReplay(const std::string& path) {
    Replay replay;
    std::string error;
    if (!Load(path, replay, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }
    const std::string content = ContentHash(IRONHAUL_CONTENT_DIR);
    if (content != replay.header.contentHash) {
        std::fprintf(stderr,
                     "ironhaul: %s was recorded with other content (content hash %s; these content files hash to %s)\n",
                     path.c_str(), replay.header.contentHash.c_str(), content.c_str());
        return 2;
    }
    Random::InitState(replay.header.seed);
    auto store = std::make_unique<InMemoryKeyValueStore>();
    for (const auto& [key, value] : replay.header.prefs) store->SetInt(key, value);
    PlayerPrefs::Install(std::move(store));
    if (replay.header.screenWidth > 0 && replay.header.screenHeight > 0) {
        Screen::SetSize(replay.header.screenWidth, replay.header.screenHeight);
        Camera::SetScreenSize(replay.header.screenWidth, replay.header.screenHeight);
    }
    Engine engine;
    try {
        engine.SetBuildList(BuildList::Create());
    } catch (const BuildListError& e) {
        std::fprintf(stderr, "ironhaul: %s\n", e.what());
        return 1;
    }
    if (!StartScene(engine, replay.header.scene, error)) {
        std::fprintf(stderr, "ironhaul: %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    InputDevices& devices = InputDevices::Current();
    RunStateHash runHash;
    for (const InputFrame& frame : replay.frames) {
        frame.Apply(devices);
        engine.Tick(frame.dt);
        runHash.AfterTick(engine);
    }
    const std::string hash = runHash.Final(engine);
    const bool matches = !replay.recordedHash || *replay.recordedHash == hash;
    nlohmann::json fields = {{"hash", hash}, {"frames", replay.frames.size()}};
    if (replay.recordedHash) fields["recorded"] = *replay.recordedHash;
    EventStream::Emit("state_hash", fields);
    std::printf("state_hash %s after %zu frames\n", hash.c_str(), replay.frames.size());
    if (!matches) {
        std::printf("the recording ended with state_hash %s: this replay diverged\n", replay.recordedHash->c_str());
        return 1;
    }
    return 0;
}
