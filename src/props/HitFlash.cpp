#include "props/HitFlash.h"

#include "platform/render/MeshRenderer.h"

void HitFlash::Play() {
    if (!_renderer) return;
    if (!_flashing) _rest = _renderer->color;
    _renderer->color = _flash;
    _flashing = true;
    _routine.Stop();
    _routine = StartRoutine(FlashRoutine());
}

bool HitFlash::InvokeOperation(std::string_view operation) {
    if (operation != "Play") return false;
    Play();
    return true;
}

// A pooled enemy put away mid-flash comes back in its own colour.
void HitFlash::OnDisable() { Restore(); }

void HitFlash::Restore() {
    if (_flashing && _renderer) _renderer->color = _rest;
    _flashing = false;
}

Routine HitFlash::FlashRoutine() {
    co_await Wait::Seconds(_seconds);
    Restore();
}
