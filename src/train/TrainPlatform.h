#pragma once
// A gun platform at a carriage corner, bought at its purchase zone once its carriage is bought.
#include "train/TrainPurchase.h"

class TrainPlatform : public TrainPurchase {
public:
    // Scene data.
    View* _platformView = nullptr;
    Hologram* _platformHologram = nullptr;

protected:
    View* BodyView() const override { return _platformView; }
    Hologram* Preview() const override { return _platformHologram; }
    // A platform only closes its zone; a preview still shown stays as it is.
    void OnUpgradeEnd() override { DisableZone(); }
};
