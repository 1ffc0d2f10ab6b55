#pragma once
// The HUD's interaction button as a turret lends it: a show message with the turret's object as
// owner, a sprite and the press callback, or a hide message withdrawing it.
#include <functional>
#include <string>

class Component;

class TurretInteractButton {
public:
    explicit TurretInteractButton(const Component& owner) : _owner(owner) {}

    void Show(const std::string& sprite, std::function<void()> onClick) const;
    void Hide() const;

private:
    const Component& _owner;
};
