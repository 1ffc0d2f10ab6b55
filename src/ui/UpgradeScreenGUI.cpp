/*
 * Drives a shop screen from zone signal to purchase. Opening shows the panel and lets the derived
 * Refresh call ShowLine, which reads a line's level, price and availability and gives the slot a
 * callback into Buy. Buy tests the line again, steps it, charges for it and refreshes, which hands
 * the slots callbacks with new prices.
 */
#include "ui/UpgradeScreenGUI.h"

#include "core/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/EventStream.h"
#include "platform/Scene.h"
#include "ui/UnitsShopSlotGUI.h"
#include "ui/UpgradeLineText.h"
#include "ui/UpgradeSlotGUI.h"
#include "util/View.h"
#include "analytics/PublisherAdBridge.h"

void UpgradeScreenGUI::OnZoneSignal(bool enable) {
    if (enable)
        Enable();
    else
        Disable();
}

void UpgradeScreenGUI::Enable() {
    if (_view) _view->Enable();
    Open();
    if (PublisherAdBridge* ads = PublisherAdBridge::Current()) ads->InterstitialPacingStep(Placement());
}

void UpgradeScreenGUI::Disable() {
    if (_view) _view->Disable();
}

bool UpgradeScreenGUI::IsOpen() const { return _view && _view->IsActive(); }

bool UpgradeScreenGUI::AnyOpen(const Scene& scene) {
    return scene.FindFirstWhere<UpgradeScreenGUI>([](const UpgradeScreenGUI& s) { return s.IsOpen(); }) != nullptr;
}

void UpgradeScreenGUI::ShowLine(UpgradeSlotGUI* slot, const UpgradeLine& line) {
    if (!slot) return;
    const int level = line.Level();
    const int price = line.Price();
    // This is true whenever the manager refuses a step, whatever its reason; lack of money is
    // passed separately as the purchasable flag.
    const bool isMax = !line.CanStep();
    // The callback keeps a reference to the line, so the line must outlive it: pass a member, not
    // a temporary. The price is copied, so Buy can tell that it has changed since it was shown.
    slot->UpdateData([this, &line, price] { Buy(line, price); }, level, price, isMax, _playerMoney.GetValue() >= price);
    if (auto* text = slot->GetComponent<UpgradeLineText>()) text->Show(level, isMax);
}

void UpgradeScreenGUI::ShowLine(UnitsShopSlotGUI* slot, const UpgradeLine& line) {
    if (!slot) return;
    const int count = line.Level();
    const int price = line.Price();
    const bool isMax = !line.CanStep();
    slot->UpdateData(price, [this, &line, price] { Buy(line, price); }, _playerMoney.GetValue() >= price, isMax);
    if (auto* text = slot->GetComponent<UpgradeLineText>()) text->Show(count, isMax);
}

void UpgradeScreenGUI::Buy(const UpgradeLine& line, int price) {
    // The state may have moved since the line was shown (a turret lost, a place taken, money spent):
    // a click that no longer holds only brings the screen up to date.
    const bool stillHolds = line.CanStep() && line.Price() == price && _playerMoney.GetValue() >= price;
    const int before = line.Level();
    if (stillHolds) line.Step();
    const int after = line.Level();
    if (stillHolds && after != before) {
        // Charged only after a real change: with a price of 50, a count going from 2 to 3 costs
        // 50, while a step that leaves it at 2 costs nothing and emits no event.
        _playerMoney.DecrementMoney(price);
        if (line.IsHire)
            EventStream::Emit("hire", {{"unit", line.Name}, {"count", after}});
        else
            EventStream::Emit("upgrade", {{"track", line.Name}, {"level", after}});
        Audio::Play(line.IsHire ? Sounds::Hire : Sounds::Upgrade);
    }
    Refresh();
}
