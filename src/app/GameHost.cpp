#include "app/GameHost.h"

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

GameHost::GameHost(Engine& engine, InputDevices& devices) : _engine(engine), _devices(devices) {
    // Sound holds while the game is away and goes on where it was.
    _lifecycle.AddPauseListener([](bool paused) { Audio::Current().SetPaused(paused); });
}

void GameHost::Handle(const SDL_Event& e, const WindowGeometry& window, bool toInput) {
    _lifecycle.Handle(e);
    if (toInput) _input.Handle(e, window, _devices);
}

bool GameHost::Step(float dt) {
    if (_lifecycle.paused()) return false;
    _engine.Tick(dt);
    return true;
}
