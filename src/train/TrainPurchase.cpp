/*
 * Runs the purchase of a hidden train part, from its zone to the shown body. The zone opens only
 * in the upgrade phase and calls back when the player enters or leaves, which shows or hides the
 * preview and buy button. Buying records the purchase, closes the zone and reveals the body.
 */
#include "train/TrainPurchase.h"

#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/PurchaseShown.h"
#include "props/Button3D.h"
#include "props/Hologram.h"
#include "props/PurchasePop.h"
#include "props/TriggerZone.h"
#include "util/View.h"

void TrainPurchase::Start() {
    GameStatesManager::Current()->Sub(this);
    Setup();
}

// A part already bought shows its body and stops here, with no subscription and no zone.
void TrainPurchase::Setup() {
    if (_purchasableData.IsPurchased()) {
        if (View* v = BodyView()) v->Enable();
        return;
    }
    if (View* v = BodyView()) v->Disable();
    // Runs again when the purchases this one depends on are made.
    _purchasableData.SubOnUpdateDependencies([this] { Setup(); });
    OnStartUpgrade();
}

void TrainPurchase::OnStartUpgrade() {
    if (!_purchasableData.CanBePurchased()) return;
    // Setup can bring us here in another phase; OnStartState then tries again when the upgrade
    // phase begins.
    if (GameStatesManager::Current()->CurrentProgressionState() != GameProgressionState::Upgrade) return;
    if (_triggerZone)
        _triggerZone->Enable(_purchasableData.Icon, _purchasableData.Price, [this] { OnPlayerEnter(); },
                             [this] { OnPlayerExit(); });
}

void TrainPurchase::OnPlayerEnter() {
    if (Hologram* h = Preview()) h->Enable();
    // Affordability is read once, on entry: money earned while standing here counts only at the
    // next entry.
    if (_button3D) _button3D->Enable([this] { OnBuy(); }, _purchasableData.IsPurchasable());
}

void TrainPurchase::OnPlayerExit() { HidePreviewAndButton(); }

void TrainPurchase::HidePreviewAndButton() {
    if (_button3D) _button3D->Disable();
    if (Hologram* h = Preview()) h->Disable();
}

void TrainPurchase::DisableZone() {
    if (_triggerZone) _triggerZone->Disable();
}

void TrainPurchase::OnBuy() {
    HidePreviewAndButton();
    // Recorded before the body appears, so PurchaseShown listeners find the purchase already made.
    _purchasableData.OnPurchase();
    DisableZone();
    if (View* v = BodyView()) {
        v->Enable();
        if (auto* pop = v->GetComponent<PurchasePop>()) pop->Play();
        if (Signal* bus = Signal::Current()) bus->Fire(PurchaseShown{&v->transform()});
    }
}

void TrainPurchase::OnStartState(GameProgressionState state) {
    if (state == GameProgressionState::Upgrade) OnStartUpgrade();
}

void TrainPurchase::OnStopState(GameProgressionState state) {
    if (state == GameProgressionState::Upgrade) OnUpgradeEnd();
}
