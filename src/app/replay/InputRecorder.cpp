/*
 * Writes a run to disk as JSON lines through one C file handle, which Open acquires and Finish or
 * the destructor closes. BeforeTick stores the step and stick that AfterTick combines with the
 * latched devices, so the two must bracket each engine tick. Write results go through NoteWrite,
 * and Finish turns the first failure into the text that writeError returns.
 */
#include "app/replay/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/replay/ContentHash.h"
#include "app/replay/InputFrame.h"
#include "app/replay/StateHash.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/Time.h"
#include "platform/content/ContentFiles.h"

InputRecorder::~InputRecorder() {
    // The file is still open here only if Finish never ran; it then has no end line, so
    // RecordingFile::Load refuses it.
    if (_file) std::fclose(_file);
}

bool InputRecorder::Open(const std::string& path, ReplayHeader header, std::string& error) {
    header.contentHash = ContentHash(ContentFiles::Root());
    header.prefs = PlayerPrefs::Current().All();
    header.build = BuildInfo::Current();
    _file = std::fopen(path.c_str(), "w");
    if (!_file) {
        error = "cannot write the replay " + path + ": " + std::strerror(errno);
        return false;
    }
    _path = path;
    NoteWrite(std::fprintf(_file, "%s\n", header.ToJson().dump().c_str()));
    return true;
}

// The first failed write is kept: a recording missing any line cannot be played back.
void InputRecorder::NoteWrite(int result) {
    // EIO stands in when errno is 0, because a zero _errno means that no write has failed.
    if (result < 0 && !_errno) _errno = errno ? errno : EIO;
}

void InputRecorder::BeforeTick(float dt) {
    _dt = std::clamp(dt, 0.f, Time::maximumDeltaTime());  // what the engine runs (a stalled window's frame is clamped)
    _stick = InputDevices::Current().androidJoystick.stick();
}

void InputRecorder::AfterTick(const Engine& engine) {
    if (!_file) return;
    _hash.AfterTick(engine);
    NoteWrite(std::fprintf(_file, "%s\n", InputFrame::Capture(InputDevices::Current(), _stick, _dt).ToJson().dump().c_str()));
    ++_frames;
}

std::string InputRecorder::Finish(const Engine& engine) {
    const std::string hash = _hash.Final(engine);
    EventStream::Emit("state_hash", {{"hash", hash}, {"frames", _frames}});
    if (_file) {
        NoteWrite(std::fprintf(_file, "%s\n", nlohmann::json({{"end", true}, {"frames", _frames}, {"state_hash", hash}}).dump().c_str()));
        // stdio buffers its output, so a full disk may show up only at the flush or the close;
        // each result is checked.
        NoteWrite(std::fflush(_file) == 0 ? 0 : -1);
        if (std::ferror(_file)) NoteWrite(-1);
        NoteWrite(std::fclose(_file) == 0 ? 0 : -1);
        _file = nullptr;
        if (_errno) _writeError = "cannot write the replay " + _path + ": " + std::strerror(_errno) + "; the recording is incomplete";
    }
    return hash;
}
