#include "app/GameHost.h"

#include "platform/Engine.h"

GameHost::GameHost(Engine& engine, InputDevices& devices) : _engine(engine), _devices(devices) {}

void GameHost::Handle(const SDL_Event& e, const WindowGeometry& window, bool toInput) {
    _lifecycle.Handle(e);
    if (toInput) _input.Handle(e, window, _devices);
}

bool GameHost::Step(float dt) {
    if (_lifecycle.paused()) return false;
    _engine.Tick(dt);
    return true;
}
