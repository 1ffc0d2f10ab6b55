/*
 * Swaps a renderer's colour for a short time, joining the updater on the first hit and leaving it
 * on restore.
 */
#include "props/HitFlash.h"

#include "core/Updater.h"
#include "platform/Time.h"
#include "platform/render/MeshRenderer.h"

void HitFlash::Play() {
    if (!_renderer) return;
    // Saved only at the first hit: during a flash the renderer holds _flash, which would otherwise
    // become the resting colour.
    if (!_flashing) _rest = _renderer->color;
    _renderer->color = _flash;
    if (!_flashing) Updater::Add(this);
    _flashing = true;
    _until = Time::time() + _seconds;
}

void HitFlash::GlobalUpdate(float) {
    if (Time::time() >= _until) Restore();
}

bool HitFlash::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Play", [this] { Play(); }}});
}

// A pooled enemy put away mid-flash comes back in its own colour.
void HitFlash::OnDisable() { Restore(); }

void HitFlash::Restore() {
    if (!_flashing) return;
    if (_renderer) _renderer->color = _rest;
    _flashing = false;
    Updater::Remove(this);
}
