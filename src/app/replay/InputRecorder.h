#pragma once
// Writes a replay while a run plays: the header, then one line per frame as the input devices
// latched it, then the state hash the run ended with.
//   recorder.BeforeTick(dt); engine.Tick(dt); recorder.AfterTick(engine);   ... recorder.Finish(engine);
#include <cstdio>
#include <string>

#include "app/replay/ReplayHeader.h"
#include "app/replay/StateHash.h"
#include "platform/Math.h"

class Engine;

class InputRecorder {
public:
    ~InputRecorder();
    // The header takes the seed, scene and screen size from the caller and the save and the
    // content hash as they are now: call before the first scene loads. False with `error` set.
    bool Open(const std::string& path, ReplayHeader header, std::string& error);
    bool open() const { return _file != nullptr; }
    void BeforeTick(float dt);
    void AfterTick(const Engine& engine);
    // Writes the final state hash (and emits it as a state_hash event); returns it.
    std::string Finish(const Engine& engine);
    // After Finish: empty when every line reached the file, else why the recording is incomplete
    // ("cannot write the replay run.replay: No space left on device").
    const std::string& writeError() const { return _writeError; }

private:
    void NoteWrite(int result);
    std::FILE* _file = nullptr;
    std::string _path;
    int _errno = 0;
    std::string _writeError;
    float _dt = 0.f;
    Vec2 _stick{0.f};
    long _frames = 0;
    RunStateHash _hash;
};
