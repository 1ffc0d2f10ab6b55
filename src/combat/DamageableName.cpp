/*
 * Cross-casts the damageable to its component to reach the object's name; null or a non-component
 * gives an empty string.
 */
#include "combat/DamageableName.h"

#include "combat/IDamageable.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

std::string DamageableName(const IDamageable* damageable) {
    const auto* component = dynamic_cast<const Component*>(damageable);
    return component ? component->gameObject()->name() : std::string();
}
