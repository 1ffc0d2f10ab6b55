#pragma once
// A purchase zone on the ground with the item's icon and price. The owner (a carriage, platform or
// weapon place) enables it with its callbacks; the zone reports the player entering and leaving.
#include <functional>
#include <string>

#include "platform/Component.h"

class SpriteRenderer;
class TextRenderer;

class TriggerZone : public Component {
public:
    // Scene data.
    SpriteRenderer* _icon = nullptr;  // shows the item's icon
    TextRenderer* _text = nullptr;    // shows the price

    std::function<void()> OnPlayerEnter;
    std::function<void()> OnPlayerExit;

    // Sets icon and price label, replaces the callbacks and activates the zone's object.
    void Enable(const std::string& icon, int price, std::function<void()> onPlayerEnter, std::function<void()> onPlayerExit);
    // Clears the icon and deactivates the zone's object (an inactive zone reports no contacts).
    void Disable();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
