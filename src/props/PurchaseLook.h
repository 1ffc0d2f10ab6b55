#pragma once
// A short look at what was just bought, which often stands off screen: its own virtual camera frames
// the new object (blending in over the shot's blend time), holds it for a moment and lets go, and the
// rig blends back to the player. The player keeps control: the look keeps the station view's
// direction, so the stick walks the same way, and walking cuts the look short (he is on his way to
// the next purchase, whose button he must see). Only at the station: it ends when the train starts.
#include <memory>

#include "core/SubSignal.h"
#include "platform/Component.h"

struct PurchaseShown;
class PlayerInput;
class VirtualCamera;

class PurchaseLook : public Component, public SubSignal {
public:
    // Scene data.
    VirtualCamera* _shot = nullptr;  // inactive between looks; its follow offset frames the object
    float _holdSeconds = 0.8f;       // framed and still, after the blend

    static constexpr float WalkAway = 0.2f;  // stick tilt that ends a look

    PurchaseLook();
    ~PurchaseLook() override;
    void DeclareSignals(SignalHandlers& h) override;
    void Start() override;
    void Update() override;
    void OnPurchase(const PurchaseShown& data);
    bool IsLooking() const;

private:
    Routine LookRoutine();
    void End();
    RoutineHandle _routine;
    std::unique_ptr<PlayerInput> _input;
};
