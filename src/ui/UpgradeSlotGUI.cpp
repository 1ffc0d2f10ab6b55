/*
 * Splits a line between its button and its level points; the button takes isPurchasable before
 * isMax, the reverse of this method.
 */
#include "ui/UpgradeSlotGUI.h"

void UpgradeSlotGUI::UpdateData(std::function<void()> onUpgrade, int level, int price, bool isMax, bool isPurchasable) {
    _button->Enable(std::move(onUpgrade), price, isPurchasable, isMax);
    _progress->SetValue(level);
}
