#pragma once
// Common behaviour of a carriage or platform that is part of the train from the start but hidden
// until bought at its purchase zone (TrainWagon, TrainPlatform).
#include "core/IGameState.h"
#include "platform/Component.h"
#include "save/PurchasableObject.h"

class Button3D;
class Hologram;
class TriggerZone;
class View;

class TrainPurchase : public Component, public IGameState {
public:
    // Scene data.
    PurchasableObject _purchasableData;
    TriggerZone* _triggerZone = nullptr;  // purchase zone on the station, with price and icon
    Button3D* _button3D = nullptr;        // buy button shown in the zone

    void Start() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState state) override;

protected:
    // The visible body, shown only once bought, and the preview shown in the zone.
    virtual View* BodyView() const = 0;
    virtual Hologram* Preview() const = 0;
    // End of the upgrade phase.
    virtual void OnUpgradeEnd() = 0;
    void HidePreviewAndButton();
    void DisableZone();

private:
    void Setup();
    void OnStartUpgrade();
    void OnPlayerEnter();
    void OnPlayerExit();
    void OnBuy();
};
