#pragma once
// An enemy lights up for a moment when it is hit: "Play" (the damage's scene action) brightens its
// renderer's colour, which comes back by itself. Costs nothing between hits: it is on the frame
// updater only while it flashes, and a hit allocates nothing.
#include <string_view>

#include "core/IUpdater.h"
#include "platform/Component.h"
#include "platform/Math.h"

class MeshRenderer;

class HitFlash : public Component, public IUpdater {
public:
    // Scene data.
    MeshRenderer* _renderer = nullptr;
    float _seconds = 0.1f;
    Vec4 _flash{2.6f, 2.6f, 2.6f, 1.f};  // times the body's own colours: near white

    void Play();
    bool Operation(std::string_view operation, bool run) override;
    void OnDisable() override;
    void GlobalUpdate(float deltaTime) override;
    bool IsFlashing() const { return _flashing; }

private:
    void Restore();
    float _until = 0.f;
    Vec4 _rest{1.f};
    bool _flashing = false;
};
