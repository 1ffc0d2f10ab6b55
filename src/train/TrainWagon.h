#pragma once
// A carriage bought at its purchase zone; hidden until bought, then shown for good.
#include "train/TrainPurchase.h"

class TrainWagon : public TrainPurchase {
public:
    // Scene data.
    View* _wagonView = nullptr;
    Hologram* _wagonHologram = nullptr;

protected:
    View* BodyView() const override { return _wagonView; }
    Hologram* Preview() const override { return _wagonHologram; }
    // A carriage hides its preview and button with its zone.
    void OnUpgradeEnd() override {
        HidePreviewAndButton();
        DisableZone();
    }
};
