/*
 * Looks for the player only on the collider's own object, never its parents.
 */
#include "props/IPlayerBody.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

IPlayerBody* IPlayerBody::Of(const Collider& collider) {
    return collider.gameObject() ? collider.gameObject()->GetComponent<IPlayerBody>() : nullptr;
}
