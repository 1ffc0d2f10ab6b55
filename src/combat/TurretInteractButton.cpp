/*
 * Fires show and hide messages carrying the owner's object on the current signal bus; without a
 * bus both calls do nothing.
 */
#include "combat/TurretInteractButton.h"

#include "core/Signal.h"
#include "core/signals/InteractData.h"
#include "platform/Component.h"

void TurretInteractButton::Show(const std::string& sprite, std::function<void()> onClick) const {
    if (Signal* signal = Signal::Current()) signal->Fire(InteractData{_owner.gameObject(), sprite, true, std::move(onClick)});
}

void TurretInteractButton::Hide() const {
    if (Signal* signal = Signal::Current()) signal->Fire(InteractData{_owner.gameObject(), "", false, {}});
}
