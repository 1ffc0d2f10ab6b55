/*
 * Turns a screen point into a world point through the main camera, trying a damageable enemy first
 * and the turret's ground plane second, and switches the turret's own camera.
 */
#include "combat/TurretCamera.h"

#include "combat/IDamageable.h"
#include "combat/TrainWeapon.h"
#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void TurretCamera::SetLive(bool live) const {
    if (_turret._camera) _turret._camera->SetActive(live);
}

Vec3 TurretCamera::GroundPoint(Vec3 screenPosition) const {
    Camera* camera = Camera::main();
    if (!camera) return Vec3(0.f);
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    float enter = 0.f;
    // A plane met at distance 0 or behind the ray's start counts as a miss.
    if (_turret._plane.Raycast(ray, enter) && enter > 0.f) return ray.GetPoint(enter);
    return Vec3(0.f);
}

Vec3 TurretCamera::AimPoint(Vec3 screenPosition) const {
    if (Camera* camera = Camera::main()) {
        RaycastHit hit;
        static const LayerMask enemies = LayerMask::GetMask({"Enemy"});
        // The mask keeps objects outside the Enemy layer from stopping the ray, so whatever stands
        // in front of an enemy does not block the aim.
        if (Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, 1e6f, enemies)) {
            const IDamageable* enemy = hit.collider->gameObject()->GetComponent<IDamageable>();
            if (enemy && enemy->CanDamage()) return enemy->AimPosition();
        }
    }
    return GroundPoint(screenPosition);
}
