/*
 * Builds a level's on-screen guidance: an optional drag-to-move hint, one of two scripted guides
 * when the level asks for one, and the pointer towards START. Build makes the arrow, hand and
 * caption once, through Shared for a guide or directly otherwise, and keeps them in `pointers` so
 * that the guide and StartGuide hold the same arrow and caption. The guides are wired by looking
 * objects up by path, so the train, the station and the HUD have to be in the scene before this
 * runs. A failed lookup is recorded in `issues` and building goes on.
 */
#include "scenes/TutorialBuilder.h"

#include "platform/content/ContentNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LevelEventsBuilder.h"
#include "scenes/SceneParts.h"
#include "scenes/UiNodes.h"
#include "tutorial/StartGuide.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialCaption.h"
#include "tutorial/TutorialGUI.h"
#include "tutorial/TutorialHandMoveGUI.h"
#include "tutorial/TutorialLevel1.h"
#include "tutorial/TutorialLevel2.h"
#include "ui/DirectionIndicator.h"
#include "util/View.h"

using namespace SceneParts;

namespace {
// Prefix of the place named in an issue: member "container" is reported at /tutorial/container.
const char* kAt = "/tutorial";
}

void TutorialBuilder::Build() {
    if (!level.moveHint.empty()) MoveHint();
    GameObject* root = Object(scene, "Tutorial", nullptr);
    if (level.tutorial.guide == 1)
        Guide1(root);
    else if (level.tutorial.guide == 2)
        Guide2(root);
    else
        pointers = Pointers(root);
    // After the tutorials (and while none runs) the way to START is still shown, with the same pointers.
    auto* start = root->AddComponent<StartGuide>();
    // Each of the three branches above has filled `pointers` by now; moving this block before them
    // would hand over parts that are not built yet.
    start->_arrow = pointers.arrow;
    start->_caption = pointers.caption;
    start->_startTrainView = Required("HUD/StartTrain/Panel", "startTrain");
    start->_startTrainButton = Required("HUD/StartTrain/Panel/Button", "startTrain");
    // The train builder names this object from the level's startZone.name, so the path resolves
    // only while that name is StartZone.
    start->_startTrainZone = Required("Train/StartZone", "startTrain");
}

// Looks up an object the tutorial can't do without. On a miss it files an issue under `member` and
// returns null, so one run can gather several issues; a caller that goes on to use the object must
// test it first.
GameObject* TutorialBuilder::Required(const std::string& path, const std::string& member) {
    GameObject* go = scene.Find(path);
    if (!go)
        issues.Add(level.file, std::string(kAt) + "/" + member,
                   "expected an object of the level; there is no " + Quoted(path) + " (ironhaul sim --list-objects prints them)");
    return go;
}

// Finds the carriage or platform with this id and gathers what a guide needs to point at its sale.
// A carriage is tested before its own platforms and the first match wins.
TutorialBuilder::Purchase TutorialBuilder::PurchaseOf(const std::string& id) {
    auto zoneOf = [&](const std::string& zone, const PurchaseData& record) {
        // The values follow the member order of Purchase; the second null is the container, which
        // only ContainerOf fills in.
        Purchase p{Required("Station/PurchaseZones/" + zone, "purchase"), nullptr, record.save, record.mode, nullptr,
                   record.price};
        // The button's path is built from the zone's own, so a zone that wasn't found is skipped
        // here and yields one issue, not two.
        if (p.zone) p.button = Required(p.zone->Path() + "/Button/CanBuy", "purchase");
        return p;
    };
    for (const WagonData& w : level.train.wagons) {
        if (w.id == id) return zoneOf(w.zone, w.purchase);
        for (const PlatformData& pl : w.platforms)
            if (pl.id == id) return zoneOf(pl.zone, pl.purchase);
    }
    // No carriage or platform has this id: the result is empty, and no issue is added here.
    return {};
}

TutorialBuilder::Purchase TutorialBuilder::ContainerOf(const std::string& name) {
    Purchase p;
    std::string firstWeapon;
    // Fills `p` from a container of the wanted name. The loops below don't stop at a match, so the
    // name has to be unique on the train for the record, the zone and the scene object to belong
    // together.
    auto match = [&](const WeaponContainerData& c) {
        if (c.name != name) return;
        // The key joins the record name with the place's id, so each place id has its own
        // installed-weapon record.
        p.save = SaveKeys::Key(SavableName::TrainWrapon_Installed, c.placeId);
        p.mode = c.mode;
        p.price = c.price;
        p.zone = Required("Station/PurchaseZones/" + c.zone, "container");
        // The tutorial's own weapon wins, then the container's first candidate, then the Gatling.
        // With no tutorial weapon and the candidates Mortar and Tesla, the button looked up below
        // is BuyMortar/CanBuy.
        firstWeapon = !level.tutorial.weapon.empty() ? level.tutorial.weapon : c.weapons.empty() ? "Gatling" : c.weapons.front();
        // The container object rides on its carriage or platform, wherever the train builder put it.
        scene.ForEachObject([&](GameObject& go) {
            // rfind with position 0 is a starts-with test, so an object of the same name outside
            // the train is passed over; the first hit is kept.
            if (!p.container && go.name() == c.name && go.Path().rfind("Train/", 0) == 0) p.container = &go;
        });
        if (!p.container) issues.Add(level.file, std::string(kAt) + "/container", "expected the container " + Quoted(c.name) + " on the train");
    };
    for (const WagonData& w : level.train.wagons) {
        for (const WeaponContainerData& c : w.containers) match(c);
        for (const PlatformData& pl : w.platforms)
            for (const WeaponContainerData& c : pl.containers) match(c);
    }
    // The hand shows the tutorial's kind, or else the first candidate's buy button (the Gatling,
    // offered from level 1 on).
    if (p.zone) p.button = Required(p.zone->Path() + "/Buy" + firstWeapon + "/CanBuy", "container");
    return p;
}

// Sets up what both guides have in common. It also fills `pointers`, which Build reads after the
// guide returns.
void TutorialBuilder::Shared(GameObject* root, LevelTutorial& guide) {
    const TutorialData& t = level.tutorial;
    guide._tutorialMoney = t.money;
    GameObject* obstacle = Object(scene, "BridgeObstacle", root, t.obstaclePosition);
    Mesh(obstacle, MeshKind::Box, Red, t.obstacleSize);
    Solid(obstacle, t.obstacleSize, "Ground");
    // The obstacle is built solid but switched off; the guide gets a pointer to it.
    obstacle->SetActive(false);
    guide._bridgeObstacle = obstacle;
    // The index goes into the issue's place, so a bad third entry is reported at disableObjects/2.
    // Entries that aren't found are left out, which keeps nulls off the guide's list.
    for (size_t i = 0; i < t.disableObjects.size(); ++i)
        if (GameObject* go = Required(t.disableObjects[i], "disableObjects/" + std::to_string(i))) guide._disableObjects.push_back(go);
    for (size_t i = 0; i < t.disableButtons.size(); ++i) {
        GameObject* go = Required(t.disableButtons[i], "disableButtons/" + std::to_string(i));
        // Required has already reported the missing object; the issue below is for one that exists
        // but carries no Button.
        if (!go) continue;
        if (auto* button = go->GetComponent<Button>())
            guide._disableButtons.push_back(button);
        else
            issues.Add(level.file, std::string(kAt) + "/disableButtons/" + std::to_string(i),
                       "expected an on-screen button; " + Quoted(t.disableButtons[i]) + " has no Button");
    }
    guide._startTraomView = Required("HUD/StartTrain/Panel", "startTrain");
    guide._startTrainButton = Required("HUD/StartTrain/Panel/Button", "startTrain");
    guide._startTrainZone = Required("Train/StartZone", "startTrain");
    pointers = Pointers(root);
    guide._tutorialArrow = pointers.arrow;
    guide._caption = pointers.caption;
}

// The arrow floats in the world over the target; the hand and the step's text sit on a canvas
// above the HUD so they are never covered.
TutorialBuilder::PointerParts TutorialBuilder::Pointers(GameObject* root) {
    PointerParts parts;
    GameObject* arrow = Object(scene, "Arrow", root);
    GameObject* body = Object(scene, "Body", arrow);
    // The shaft spans heights 0.2 to 0.9 and the ball below it reaches down to -0.35, so the ball
    // forms the arrow's lower tip.
    Mesh(body, MeshKind::Cylinder, Yellow, {0.35f, 0.7f, 0.35f}, {0.f, 0.55f, 0.f})->material = MeshMaterial::Unlit;
    Mesh(body, MeshKind::Sphere, Yellow, {0.7f, 0.7f, 0.7f})->material = MeshMaterial::Unlit;
    auto* bob = arrow->AddComponent<TutorialArrow>();
    bob->_body = &body->transform();
    parts.arrow = arrow->AddComponent<View>();
    arrow->SetActive(false);

    UiNodes ui{scene};
    RectTransform* overlay = ui.ScreenCanvas("TutorialHUD", 20)->gameObject()->GetComponent<RectTransform>();
    RectTransform* hand = ui.Node("Hand", overlay->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {170.f, 170.f});
    // Placing the hand therefore puts the fingertip on the target, not the picture's middle: of
    // its 170 units of height, 153 lie below that point.
    hand->pivot = {0.5f, 0.9f};  // the fingertip
    auto* handImage = hand->gameObject()->AddComponent<Image>();
    handImage->sprite = "hand";
    // The hand lies over the very button it points at, so it must not catch the tap itself.
    handImage->raycastTarget = false;
    auto* gui = overlay->gameObject()->AddComponent<TutorialGUI>();
    gui->_hand = hand->gameObject()->AddComponent<View>();
    hand->gameObject()->SetActive(false);

    // Shown by the player's direction indicator while its target is out of view.
    RectTransform* edge = ui.Node("EdgeArrow", overlay->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
    auto* edgeImage = edge->gameObject()->AddComponent<Image>();
    edgeImage->sprite = "edge_arrow_0";
    edgeImage->raycastTarget = false;
    edge->gameObject()->SetActive(false);
    // The indicator has to exist before this runs to be linked; without one the edge arrow just
    // stays hidden.
    if (auto* indicator = scene.FindFirst<DirectionIndicator>(true)) {
        indicator->_edgeArrow = edge;
        indicator->_edgeImage = edgeImage;
    }

    // Above the START button and the screen-edge arrow, below the upgrade screens.
    RectTransform* caption = ui.Node("Caption", overlay->gameObject(), {0.5f, 0.f}, {0.f, 462.f}, {1040.f, 100.f});
    auto* captionImage = caption->gameObject()->AddComponent<Image>();
    captionImage->color = {0.10f, 0.10f, 0.12f, 0.82f};
    captionImage->raycastTarget = false;
    auto* captionGui = caption->gameObject()->AddComponent<TutorialCaption>();
    // The same height the Caption node is created at above; change the two together.
    captionGui->_upgradeY = 462.f;
    captionGui->_driveY = 90.f;
    captionGui->_view = caption->gameObject()->AddComponent<View>();
    // The label is 30 units narrower and 8 lower than its dark backing, which leaves a margin
    // around the text.
    captionGui->_text = ui.Label(caption->gameObject(), "Text", {0.f, 0.f}, {1010.f, 92.f}, "", 46.f, Yellow);
    caption->gameObject()->SetActive(false);
    parts.caption = captionGui;
    return parts;
}

// Both guides' gun step: the container's zone, its first buy button and its installed-kind record.
template <class Guide>
TutorialBuilder::Purchase TutorialBuilder::WeaponStep(Guide& guide) {
    // If the container isn't found, the zone and button stay null and the record is made from an
    // empty key.
    Purchase weapon = ContainerOf(level.tutorial.container);
    guide._buyWeaponZone = weapon.zone;
    guide._buyWeaponButton = weapon.button;
    guide._buyWeaponPrice = weapon.price;
    guide._weaponInstalled = RecordOf<IntSaveData>(weapon.save, weapon.mode);
    return weapon;
}

void TutorialBuilder::Guide1(GameObject* root) {
    auto* guide = root->AddComponent<TutorialLevel1>();
    Shared(root, *guide);
    const Purchase wagon = PurchaseOf(level.tutorial.purchase);
    guide->_buyWagonZone = wagon.zone;
    guide->_buyWagonButton = wagon.button;
    guide->_buyWagonPrice = wagon.price;
    // The list holds just the carriage's save key, so this condition depends on that one purchase.
    guide->_wagonDependencies = Dependencies({wagon.save});
    // Only this guide uses the container object itself; Guide2 drops WeaponStep's result.
    guide->_weaponContainer = WeaponStep(*guide).container;
    guide->_startWeaponInteractButton = Required("HUD/Interaction/Action_1", "container");
}

void TutorialBuilder::Guide2(GameObject* root) {
    auto* guide = root->AddComponent<TutorialLevel2>();
    Shared(root, *guide);
    const Purchase platform = PurchaseOf(level.tutorial.purchase);
    guide->_buyPlatformZone = platform.zone;
    guide->_buyPlatformButton = platform.button;
    guide->_buyPlatformPrice = platform.price;
    guide->_platformDependencies = Dependencies({platform.save});
    WeaponStep(*guide);
    // This path and the shop paths below are fixed text, so renaming the zone in the level data or
    // a panel on the upgrade screens breaks the lookup.
    guide->_unitsShopZone = Required("Station/UpgradeZones/UnitsShopUpgradeZone", "guide");
    guide->_unitsShowGUIView = Required("UpgradeScreens/UnitsShop/Panel", "guide");
    guide->_buyMechanicButton = Required("UpgradeScreens/UnitsShop/Panel/Mechanic/Hire/Button", "guide");
    // This field takes the Button component while its neighbours take the object, hence the null
    // test before GetComponent.
    if (GameObject* soldier = Required("UpgradeScreens/UnitsShop/Panel/Soldier/Hire/Button", "guide"))
        guide->_buySoldierButton = soldier->GetComponent<Button>();
    // The shop closes when the player walks out of its zone: the hand shows the joystick.
    guide->_buyUnitsOkButton = Required("HUD/Joystick", "guide");
}

// A hand swinging over the lower half of the screen, where a finger drag walks the player.
void TutorialBuilder::MoveHint() {
    UiNodes ui{scene};
    // Order 19 keeps the hint just under the tutorial canvas, which uses 20.
    GameObject* canvas = ui.ScreenCanvas("MoveHintHUD", 19)->gameObject();
    RectTransform* hint = ui.Node("MoveHint", canvas, {0.5f, 0.f}, {0.f, 205.f}, {700.f, 360.f});
    RectTransform* hand = ui.Node("Hand", hint->gameObject(), {0.5f, 0.f}, {0.f, 90.f}, {170.f, 170.f});
    auto* handImage = hand->gameObject()->AddComponent<Image>();
    handImage->sprite = "hand";
    handImage->color = {1.f, 1.f, 1.f, 0.7f};  // fainter than the tutorial's pointing hand
    handImage->raycastTarget = false;
    RectTransform* backing = ui.Node("Backing", hint->gameObject(), {0.5f, 0.5f}, {0.f, 130.f}, {560.f, 100.f});
    ui.Picture(backing, {0.10f, 0.10f, 0.12f, 0.7f})->raycastTarget = false;
    ui.Label(backing->gameObject(), "Text", {0.f, 0.f}, {540.f, 90.f}, "DRAG TO MOVE", 56.f, Yellow);
    auto* gui = canvas->AddComponent<TutorialHandMoveGUI>();
    gui->_view = hint->gameObject()->AddComponent<View>();
    gui->_hand = hand;
    // Build calls MoveHint only when this list has entries, so the filters come from at least one.
    gui->_filters = EnableFilters(level.moveHint);
    // In portrait at the bottom, under the tutorial's line, where the thumb walks: higher up it lay
    // over the player and his purchase place.
    gui->_portraitPosition = {0.f, 205.f};
    // Measured from the bottom centre like the portrait place: 330 to the right and 380 up.
    gui->_landscapePosition = {330.f, 380.f};
}
