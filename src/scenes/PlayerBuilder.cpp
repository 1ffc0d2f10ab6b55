#include "scenes/PlayerBuilder.h"

#include "characters/player/AnyDetector.h"
#include "characters/player/PlayerController.h"
#include "characters/player/PlayerMovement.h"
#include "characters/player/PlayerSafetyNet.h"
#include "characters/player/PlayerUpgradeManager.h"
#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "core/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "props/PurchaseLook.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/HealthBarRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneParts.h"
#include "ui/DirectionIndicator.h"
#include "util/View.h"

using namespace SceneParts;

void PlayerBuilder::Build() {
    Player();
    CameraAndLight();
}

void PlayerBuilder::Player() {
    GameObject* player = Object(scene, "Player", nullptr, level.player.position);
    player->SetTag("Player");
    // The rigged body: its animator plays walk, seat, death, the weapon switch and the swing (whose
    // "Melee_Attack" state on layer 1 opens the damage window) on it.
    player->AddComponent<MeshAnimationPlayer>()->body = "player";
    player->AddComponent<MeshRenderer>()->mesh = MeshKind::Body;
    player->AddComponent<Animator>()->controller = "player";
    SetLayer(player, "Player");
    auto* capsule = player->AddComponent<CharacterController>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(PlayerHeight);
    capsule->SetCenter({0.f, PlayerHeight * 0.5f, 0.f});
    capsule->stepOffset = 0.35f;
    // On the train's deck the player rides along with it.
    capsule->moveWithGround = true;
    auto* health = player->AddComponent<HealthManager>();
    health->_damageableType = DamageableType::Player;
    health->_priority = 10;
    GameObject* aim = Object(scene, "AimPoint", player, {0.f, 1.2f, 0.f});
    health->_damagePoint = &aim->transform();
    SoundOn(player, health->_onDamage, Sounds::PlayerHurt);
    // The bar over the player's head shows while health changes and hides after a quiet spell.
    AutoHideHealthBar(scene, player, {0.f, 2.15f, 0.f}, level.player.healthBarHideAfter);
    // The tutorials point the player at their targets with this arrow.
    GameObject* pointer = Object(scene, "DirectionIndicator", player, {0.f, 0.1f, 0.f});
    GameObject* arrow = Object(scene, "Arrow", pointer);
    GameObject* arrowQuad = Object(scene, "Quad", arrow, {0.f, 0.f, 1.4f});
    arrowQuad->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    auto* arrowSprite = arrowQuad->AddComponent<SpriteRenderer>();
    arrowSprite->sprite = "arrow";
    arrowSprite->size = {0.9f, 0.9f};
    arrowSprite->SetEnabled(false);
    auto* indicator = pointer->AddComponent<DirectionIndicator>();
    indicator->_arrow = &arrow->transform();
    indicator->_arrowRenderer = arrowSprite;
    player->AddComponent<PlayerController>();
    player->AddComponent<PlayerMovement>()->_speed = level.player.speed;
    // The station, its bridge and the decks are walkable; the ground along the track is not.
    auto* net = player->AddComponent<PlayerSafetyNet>();
    net->_safeLayers = LayerMask::GetMask({"Train", "Ground"});
    if (GameObject* floor = scene.Find("Ground")) net->_floor = floor->GetComponent<Collider>();
    GameObject* detector = Object(scene, "Detector", player, {0.f, 1.f, 0.f});
    auto* near = detector->AddComponent<AnyDetector>();
    near->_layerMask = LayerMask::GetMask({"Enemy"});
    near->_radius = level.player.detectorRadius;
    auto* upgrades = player->AddComponent<PlayerUpgradeManager>();
    upgrades->_healthLevel = RecordOf<IntSaveData>(level.player.healthLevelSave, "Temporary");
    upgrades->_damageLevel = RecordOf<IntSaveData>(level.player.damageLevelSave, "Temporary");
    upgrades->_playerUpgradeConfig = ConfigFiles::ToAsset(level.playerUpgrades);
}

// Follows and looks at the same target, which must not be null since its transform is taken at
// once. The offset sets where the camera stands relative to the target.
VirtualCamera* PlayerBuilder::Shot(GameObject* parent, const char* name, GameObject* target, Vec3 offset, int priority) {
    GameObject* go = Object(scene, name, parent);
    auto* shot = go->AddComponent<VirtualCamera>();
    shot->SetFollow(&target->transform());
    shot->SetLookAt(&target->transform());
    shot->followOffset = offset;
    shot->priority = priority;
    // Its own lens, so the view after a turret's narrower one is the level's again.
    shot->fieldOfView = level.camera.fieldOfView;
    return shot;
}

void PlayerBuilder::CameraAndLight() {
    GameObject* camera = Object(scene, "MainCamera", nullptr, level.player.position + level.camera.station);
    camera->SetTag("MainCamera");
    camera->AddComponent<::Camera>()->fieldOfView = level.camera.fieldOfView;
    camera->transform().LookAt(level.player.position);
    // Shots: the intro follows the train into the base; then the camera stands behind and above
    // the player looking down the route at about 50 degrees, and pulls back and up for the drive,
    // framing the chase behind him (a turret's own camera takes over while he mans it).
    GameObject* shots = Object(scene, "CameraShots", nullptr);
    GameObject* player = scene.Find("Player");
    GameObject* intro = Shot(shots, "Intro", train, level.camera.intro, 30)->gameObject();
    Shot(shots, "Station", player, level.camera.station, 10);
    VirtualCamera* driveShot = Shot(shots, "Drive", player, level.camera.drive, 20);
    driveShot->lookOffset = level.camera.driveLook;
    driveShot->blendIn = level.camera.driveBlend;
    if (level.camera.driveFieldOfView > 0.f) driveShot->fieldOfView = level.camera.driveFieldOfView;
    GameObject* drive = driveShot->gameObject();
    drive->SetActive(false);
    // A short look at each purchase, from a little further back along the station view's line, so a
    // whole carriage fits and the stick keeps walking the same way.
    VirtualCamera* lookShot = Shot(shots, "PurchaseLook", player, level.camera.station * 1.3f, 25);
    lookShot->blendIn = 0.45f;
    shots->AddComponent<PurchaseLook>()->_shot = lookShot;
    OnPhase(scene, shots, "EndIntro", GameProgressionState::Intro, true, intro, false);
    OnPhase(scene, shots, "StartDrive", GameProgressionState::Defence, false, drive, true);
    // The end screens come with the close view of the station again.
    OnPhase(scene, shots, "EndDrive", GameProgressionState::Defence, true, drive, false);
    GameObject* sun = Object(scene, "Sun", nullptr, {0.f, 30.f, 0.f});
    const SceneryTheme& theme = level.scenery.theme;
    sun->transform().SetEulerAngles({theme.sunAngles.x, theme.sunAngles.y, 0.f});
    auto* light = sun->AddComponent<Light>();
    light->color = theme.sunColor;
    light->intensity = theme.sunIntensity;
}
