/*
 * Pulses the alpha of a set of renderers through property blocks, one coroutine per Enable.
 * Disable clears a flag, and the loop ends when it next tests it.
 */
#include "props/Hologram.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/render/MeshRenderer.h"
#include "util/View.h"

namespace {
const int Color1 = MaterialPropertyBlock::PropertyToID("_Color");
}

void Hologram::Awake() { _propertyBlocks.assign(_renderers.size(), MaterialPropertyBlock{}); }

float Hologram::AlphaAt(float time) const {
    // Maps the sine from -1..1 to 0..1: at time 0 this is 0.5, midway between the two alphas.
    const float t = std::clamp((std::sin(time * _speed) + 1.f) * 0.5f, 0.f, 1.f);
    return _minMaxAlpha.x + (_minMaxAlpha.y - _minMaxAlpha.x) * t;
}

void Hologram::Enable() {
    if (_view) _view->Enable();
    _isActive = true;
    // One pulse at a time: a second Enable restarts it.
    _pulse.Stop();
    _pulse = StartRoutine(Pulse());
}

void Hologram::Disable() {
    _isActive = false;
    if (_view) _view->Disable();
}

Routine Hologram::Pulse() {
    while (_isActive) {
        _propertyBlocks.resize(_renderers.size());
        for (size_t i = 0; i < _renderers.size(); ++i) {
            MeshRenderer* r = _renderers[i];
            if (!r) continue;
            // Read first, so that the write back changes the colour and keeps the block's other
            // values.
            r->GetPropertyBlock(_propertyBlocks[i]);
            _propertyBlocks[i].SetColor(Color1, Vec4(1.f, 1.f, 1.f, AlphaAt(Time::time())));
            r->SetPropertyBlock(_propertyBlocks[i]);
        }
        co_await Wait::NextFrame();
    }
}
