#pragma once
// A short look at what was just bought, which often stands off screen: its own virtual camera frames
// the new object (blending in over the shot's blend time), holds it for a moment and lets go, and the
// rig blends back to the player. The player keeps control all along: the look keeps the station view's
// direction, so the stick still walks the same way. Only at the station: it ends when the train starts.
#include "core/SubSignal.h"
#include "platform/Component.h"

struct PurchaseShown;
class VirtualCamera;

class PurchaseLook : public Component, public SubSignal {
public:
    // Scene data.
    VirtualCamera* _shot = nullptr;  // inactive between looks; its follow offset frames the object
    float _holdSeconds = 0.8f;       // framed and still, after the blend

    void DeclareSignals(SignalHandlers& h) override;
    void Start() override;
    void Update() override;
    void OnPurchase(const PurchaseShown& data);
    bool IsLooking() const;

private:
    Routine LookRoutine();
    void End();
    RoutineHandle _routine;
};
