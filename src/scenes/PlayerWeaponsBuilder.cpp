/*
 * Hangs one object per entry of the look table under a hand on the player, each with a box mesh, a
 * trigger sphere and a melee weapon. All of them start inactive, and the component that handles
 * them goes on the player last, when the whole set exists. The player must already be in the
 * scene.
 */
#include "scenes/PlayerWeaponsBuilder.h"

#include "characters/player/PlayerWeapons.h"
#include "combat/MeleeWeapon.h"
#include "core/Sounds.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

namespace {
struct WeaponLook {
    CharacterWeaponID id;
    Vec4 color;
    Vec3 size;  // the blade or head, standing up from the grip
};
// One weapon object is built per row, named after its id. Sizes are full extents, with y as the
// length.
const WeaponLook Looks[] = {
    {CharacterWeaponID::Bat, {0.55f, 0.38f, 0.2f, 1.f}, {0.12f, 0.9f, 0.12f}},
    {CharacterWeaponID::Knife, {0.75f, 0.77f, 0.8f, 1.f}, {0.05f, 0.35f, 0.1f}},
    {CharacterWeaponID::Cleaver, {0.7f, 0.72f, 0.75f, 1.f}, {0.05f, 0.4f, 0.25f}},
    {CharacterWeaponID::Machete, {0.72f, 0.74f, 0.78f, 1.f}, {0.05f, 0.7f, 0.12f}},
    {CharacterWeaponID::Katana, {0.85f, 0.87f, 0.9f, 1.f}, {0.04f, 1.0f, 0.07f}},
    {CharacterWeaponID::Axe, {0.5f, 0.25f, 0.18f, 1.f}, {0.08f, 0.85f, 0.08f}},
};
}  // namespace

void PlayerWeaponsBuilder::Build() {
    GameObject* player = scene.Find("Player");
    // Without a player nothing is built, and no issue is reported.
    if (!player) return;
    GameObject* hand = Object(scene, "Hand", player, {0.35f, 1.0f, 0.25f});
    for (const WeaponLook& look : Looks) {
        GameObject* go = Object(scene, EnumName(look.id), hand);
        // Raised by half its length so the lower end sits at the grip: the bat, 0.9 long, is
        // centred at 0.45.
        Mesh(go, MeshKind::Box, look.color, look.size, {0.f, look.size.y * 0.5f, 0.f});
        if (look.id == CharacterWeaponID::Axe)
            Mesh(go, MeshKind::Box, {0.6f, 0.62f, 0.66f, 1.f}, {0.06f, 0.25f, 0.35f}, {0.f, look.size.y - 0.1f, 0.12f});
        // The swing sweeps round the player: its reach is the detector's, measured from the body.
        auto* reach = go->AddComponent<SphereCollider>();
        reach->SetRadius(level.player.detectorRadius + 0.3f);
        // Undoes the hand's sideways offset: 0.35 - 0.35 puts the sphere on the player's midline,
        // at height 1.0 - 0.2 = 0.8. Move the hand and this must follow.
        reach->SetCenter({-0.35f, -0.2f, 0.f});
        reach->SetTrigger(true);
        SetLayer(go, "Default");
        auto* weapon = go->AddComponent<MeleeWeapon>();
        weapon->_weaponID = look.id;
        SoundOn(go, weapon->_onSwing, Sounds::MeleeSwing);
        go->SetActive(false);
    }
    player->AddComponent<PlayerWeapons>();
}
