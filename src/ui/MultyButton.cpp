/*
 * Every call returns to a blank state, then turns on one face: max first, then buyable, then
 * disabled.
 */
#include "ui/MultyButton.h"

#include <string>

#include "platform/GameObject.h"

void MultyButton::Enable(std::function<void()> onInteract, int price, bool isPurchasable, bool isMax) {
    Button* active = _active.Get();
    active->onClick.RemoveAllListeners();
    active->gameObject()->SetActive(false);
    _max->Disable();
    _disabled->Disable();
    const std::string text = std::to_string(price);
    _priceText->text = text;
    _priceText_Disabld->text = text;
    if (isMax) {
        _max->Enable();
        return;
    }
    if (isPurchasable) {
        active->gameObject()->SetActive(true);
        // The click owns its own copy of the callback, and an empty callback makes the click do
        // nothing.
        active->onClick.AddListener([onInteract = std::move(onInteract)] {
            if (onInteract) onInteract();
        });
        return;
    }
    _disabled->Enable();
}
