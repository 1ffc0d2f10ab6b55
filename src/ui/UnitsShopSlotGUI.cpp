/*
 * Blanks the whole line, then turns on one of three states: full, affordable or too expensive.
 * Being full wins over being affordable.
 */
#include "ui/UnitsShopSlotGUI.h"

#include <string>

#include "platform/GameObject.h"

void UnitsShopSlotGUI::UpdateData(int price, std::function<void()> onInteract, bool isPurchasable, bool isMax) {
    // Listeners add up, so without this a refreshed button would also run the purchases of earlier
    // refreshes.
    _button->onClick.RemoveAllListeners();
    _inactiveFront->Disable();
    _activePrice->gameObject()->SetActive(false);
    _inactivePrice->gameObject()->SetActive(false);
    _max->Disable();
    if (isMax) {
        _max->Enable();
        return;
    }
    if (isPurchasable) {
        _activePrice->text = std::to_string(price);
        _activePrice->gameObject()->SetActive(true);
        _button->onClick.AddListener([onInteract = std::move(onInteract)] {
            if (onInteract) onInteract();
        });
        return;
    }
    _inactivePrice->text = std::to_string(price);
    _inactivePrice->gameObject()->SetActive(true);
    _inactiveFront->Enable();
}
