/*
 * Plays a recording through the engine and reports as an exit status whether it ended in the
 * recorded state. RunReplay shows the order a ReplaySession needs: Open, InstallRun, start the
 * scene, then Next, Tick and AfterTick for each frame, and Finish. The _next cursor ties these
 * together, since it picks the frame to apply and tells Finish whether the whole recording was
 * played.
 */
#include "app/replay/ReplayRun.h"

#include <cstdio>

#include "app/GameBuildList.h"
#include "app/StartScene.h"
#include "app/replay/BuildInfo.h"
#include "app/replay/ContentHash.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "platform/content/ContentFiles.h"

bool ReplaySession::Open(const std::string& path, std::string& error) {
    _path = path;
    std::optional<Recording> recording = RecordingFile::Load(path, error);
    if (!recording) return false;
    // Compared before the recording is moved into the session, so a refused file leaves _recording
    // as it was.
    const std::string content = ContentHash(ContentFiles::Root());
    if (content != recording->header.contentHash) {
        error = path + " was recorded with other content (content hash " + recording->header.contentHash +
                "; these content files hash to " + content + ")";
        return false;
    }
    _recording = std::move(*recording);
    return true;
}

// RunReplay calls this before it creates the engine and starts the scene, so both begin with the
// recorded seed, prefs and screen size.
void ReplaySession::InstallRun() const {
    const ReplayHeader& h = _recording.header;
    Random::InitState(h.seed);
    // The store starts empty, so a key the recording does not name is absent during the replay.
    auto store = std::make_unique<InMemoryKeyValueStore>();
    for (const auto& [key, value] : h.prefs) store->SetInt(key, value);
    PlayerPrefs::Install(std::move(store));
    // A header without a positive size leaves the current screen and camera size alone.
    if (h.screenWidth > 0 && h.screenHeight > 0) {
        Screen::SetSize(h.screenWidth, h.screenHeight);
        Camera::SetScreenSize(h.screenWidth, h.screenHeight);
    }
}

std::optional<float> ReplaySession::Next(InputDevices& devices) {
    if (_next >= _recording.frames.size()) return std::nullopt;
    // The cursor moves as the frame is handed out. The caller must tick before asking again,
    // because Apply expects the devices to hold the previous frame.
    const InputFrame& frame = _recording.frames[_next++];
    frame.Apply(devices);
    return frame.dt;
}

int ReplaySession::Finish(const Engine& engine) {
    const std::string hash = _hash.Final(engine);
    const std::string& recorded = _recording.recordedHash;
    // The recorded hash describes only the end of the run, so after 300 of 500 frames there is
    // nothing to compare it with and the result is 0.
    const bool whole = _next == _recording.frames.size();
    nlohmann::json fields = {{"hash", hash}, {"frames", _next}, {"recorded", recorded}};
    EventStream::Emit("state_hash", fields);
    std::printf("state_hash %s after %zu frames\n", hash.c_str(), _next);
    if (!whole) {
        std::printf("stopped after %zu of the recording's %zu frames: not compared with its end\n", _next,
                    _recording.frames.size());
        return 0;
    }
    if (hash == recorded) return 0;
    // Builds are looked at only after a mismatch: another build that reaches the same hash has
    // already returned 0.
    const BuildInfo here = BuildInfo::Current();
    if (_recording.header.build && !(*_recording.header.build == here))
        std::printf("the recording ended with state_hash %s: this replay diverged, on another build than the one "
                    "that recorded it (recorded with %s; replayed with %s): the difference may come from the build\n",
                    recorded.c_str(), _recording.header.build->Describe().c_str(), here.Describe().c_str());
    else
        std::printf("the recording ended with state_hash %s: this replay diverged (%s)\n", recorded.c_str(),
                    _recording.header.build ? "on the build that recorded it" : "the recording names no build");
    return 1;
}

int RunReplay(const std::string& path) {
    ReplaySession session;
    std::string error;
    if (!session.Open(path, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }
    session.InstallRun();
    Engine engine;
    if (!SetGameBuildList(engine)) return 2;
    if (!StartScene(engine, session.header().scene, error)) {
        std::fprintf(stderr, "ironhaul: %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    InputDevices& devices = InputDevices::Current();
    // The loop tests whether the optional holds a value, not the value itself, so a frame with a
    // dt of 0 is still ticked.
    while (const std::optional<float> dt = session.Next(devices)) {
        engine.Tick(*dt);
        session.AfterTick(engine);
    }
    return session.Finish(engine);
}
