/*
 * Answers the bot's questions about what the game shows, by looking up scene objects by path, name
 * or component and leaving out what is inactive. Paths returned by one reading can be passed to
 * another: OpenScreen yields a panel for ScreenTabs and BuyButtons, and TapPoint turns a button's
 * path into a place to tap. A missing object gives an empty result, not an error. Apart from the
 * remembered player figure, each call reads the scene afresh.
 */
#include "app/bot/ScreenReader.h"

#include <algorithm>
#include <charconv>

#include "app/scenario/ScenarioRunner.h"
#include "combat/HealthManager.h"
#include "combat/TrainWeapon.h"
#include "enemies/EnemyBehaviour.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "util/EnumNames.h"
#include "platform/camera/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// These paths and names must match the scene's objects; after a rename there the lookups find
// nothing and the readings come back empty.
constexpr const char* ZonesPath = "Station/PurchaseZones";
constexpr const char* MoneyLabelPath = "HUD/Money/Value";
constexpr const char* ScreensPath = "UpgradeScreens";
constexpr const char* InteractionPath = "HUD/Interaction";
constexpr const char* CrosshairPath = "HUD/Aiming/Panel/Crosshair";
constexpr const char* TrainPath = "Train";
constexpr const char* TurretNames[] = {"Gatling", "Mortar", "Tesla"};
constexpr const char* MechanicName = "Mechanic";
// Ground distance within which a mechanic counts as manning a turret.
constexpr float MannedReach = 1.2f;

Scene* ActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->scene() : nullptr;
}

// Looks at direct children only and returns inactive ones too, so callers check visibility
// themselves.
GameObject* Child(GameObject& parent, std::string_view name) {
    for (Transform* child : parent.transform().children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

bool ChildShown(GameObject& parent, std::string_view name) {
    GameObject* child = Child(parent, name);
    return child && child->activeInHierarchy();
}

// Visits parents before children and skips the whole branch under an inactive object. A return
// inside fn ends only that one visit; the walk still goes on into the children.
template <class Fn>
void ForEachShown(GameObject& root, const Fn& fn) {
    if (!root.activeInHierarchy()) return;
    fn(root);
    for (Transform* child : root.transform().children()) ForEachShown(*child->gameObject(), fn);
}

// The player's figure, looked for again only when the one found last is gone or no longer the
// player: finding it walks the scene, and the bot asks where it is several times a frame.
GameObject* Player() {
    static Handle<GameObject> found;
    GameObject* player = found.Get();
    // The scene check drops a figure left from another scene, which could still carry the tag.
    if (player && player->CompareTag("Player") && player->scene() == ActiveScene()) return player;
    player = ScenarioRunner::FindPlayer();
    found = player;
    return player;
}

GameObject* Find(const std::string& path) {
    Scene* scene = ActiveScene();
    return scene ? scene->Find(path) : nullptr;
}

// Reads the digits at the start and ignores what follows, so "250 coins" gives 250. Text that
// starts with a space or a letter, or a number too large for int, gives none.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

// The number a label shows, world-space or on the HUD.
std::optional<int> LabelNumber(GameObject* label) {
    // A hidden label gives no number rather than 0, so callers can tell "not shown" from "no
    // money".
    if (!label || !label->activeInHierarchy()) return std::nullopt;
    if (auto* t = label->GetComponent<Text>()) return Number(t->text);
    if (auto* t = label->GetComponent<TextRenderer>()) return Number(t->text);
    return std::nullopt;
}

}  // namespace

namespace ScreenReader {
std::vector<ShopOffer> Offers() {
    std::vector<ShopOffer> out;
    GameObject* zones = Find(ZonesPath);
    if (!zones || !zones->activeInHierarchy()) return out;
    for (Transform* child : zones->transform().children()) {
        GameObject* zone = child->gameObject();
        if (!zone->activeInHierarchy()) continue;
        const std::optional<int> price = LabelNumber(Child(*zone, "Price"));
        // A zone whose price is hidden or does not start with a number is no offer.
        if (!price) continue;
        out.push_back({zone->Path(), zone->name(), OfferKindOf(zone->name()), *price, zone->transform().position()});
    }
    return out;
}

std::optional<int> Money() { return LabelNumber(Find(MoneyLabelPath)); }

std::optional<Vec3> PlayerPosition() {
    GameObject* player = Player();
    // The remembered figure may be switched off, so being found is not enough to have a position.
    if (!player || !player->activeInHierarchy()) return std::nullopt;
    return player->transform().position();
}

bool Shown(const std::string& path) {
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

std::optional<Vec2> TapPoint(const std::string& path) {
    GameObject* go = Find(path);
    Vec2 screen{0.f};
    std::string problem;
    // The reason for a failure is dropped; callers only learn that there is nothing to tap.
    if (!go || !go->activeInHierarchy() || !ScenarioRunner::ScreenPointOf(*go, screen, problem)) return std::nullopt;
    return screen;
}

std::optional<Vec3> WorldPosition(const std::string& path) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    return go->transform().position();
}

std::optional<Vec2> ScreenPoint(Vec3 world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 p = camera->WorldToScreenPoint(world);
    // A depth of zero or less lies behind the camera, where x and y could still fall inside the
    // screen. Points exactly on the screen's edge count as shown.
    if (p.z <= 0.f || p.x < 0.f || p.y < 0.f || p.x > Camera::screenWidth() || p.y > Camera::screenHeight())
        return std::nullopt;
    return Vec2(p.x, p.y);
}

std::vector<ShownButton> BuyButtons(const std::string& path) {
    std::vector<ShownButton> out;
    GameObject* root = Find(path);
    if (!root) return out;
    ForEachShown(*root, [&](GameObject& go) {
        // A world button over a hologram: its can-buy face, with the price in the zone's label.
        if (ChildShown(go, "CanBuy")) {
            // The 0 means the price is not read from this button, not that it is free.
            out.push_back({go.Path(), 0});
            return;
        }
        // A screen button: clickable and showing its price in the buying face.
        auto* button = go.GetComponent<Button>();
        if (!button || !button->IsInteractable()) return;
        // Buttons without a shown price, such as ones that only close or switch something, are
        // left out.
        if (const std::optional<int> price = LabelNumber(Child(go, "Price"))) out.push_back({go.Path(), *price});
    });
    return out;
}

// The keys are the enum's names. ChooseWeapon looks its offered kinds up in such a map, so the
// spellings must agree or a kind counts as not installed.
std::map<std::string, int> InstalledTurrets() {
    std::map<std::string, int> out;
    if (Scene* scene = ActiveScene())
        for (const TrainWeapon* w : scene->FindAll<TrainWeapon>())
            if (w->gameObject()->activeInHierarchy()) ++out[EnumName(w->WeaponID())];
    return out;
}

std::optional<std::string> NearestBuyButton(Vec2 screen) {
    std::vector<ShownButton> buttons = BuyButtons(ZonesPath);
    // An open upgrade screen takes precedence: its buttons replace the station's, even if it has
    // none to buy.
    if (const std::optional<std::string> panel = OpenScreen()) buttons = BuyButtons(*panel);
    std::optional<std::string> best;
    float bestDistance = 0.f;
    for (const ShownButton& b : buttons) {
        const std::optional<Vec2> at = TapPoint(b.path);
        // A button without a tap point gets a huge distance, so it is named only when no other has
        // a point.
        const float d = at ? glm::length(*at - screen) : 1e9f;
        if (best && d >= bestDistance) continue;
        bestDistance = d;
        const std::string prefix = std::string(ZonesPath) + "/";
        // A station button is named after its zone: "Station/PurchaseZones/A/Buy" gives "A", and a
        // path ending at the zone gives the rest whole. Other paths lose just their first part, so
        // "UpgradeScreens/B/Panel/Buy" gives "B/Panel/Buy".
        best = b.path.rfind(prefix, 0) == 0 ? b.path.substr(prefix.size(), b.path.find('/', prefix.size()) - prefix.size())
                                            : b.path.substr(b.path.find('/') + 1);
    }
    return best;
}

// The screens' parents may be active while closed; it is the Panel child that tells. If several
// are open, the first in child order wins.
std::optional<std::string> OpenScreen() {
    GameObject* screens = Find(ScreensPath);
    if (!screens) return std::nullopt;
    for (Transform* child : screens->transform().children())
        if (GameObject* panel = Child(*child->gameObject(), "Panel"); panel && panel->activeInHierarchy())
            return panel->Path();
    return std::nullopt;
}

std::vector<std::string> ScreenTabs(const std::string& panel) {
    std::vector<std::string> out;
    GameObject* tabs = Find(panel + "/Tabs");
    if (!tabs || !tabs->activeInHierarchy()) return out;
    for (Transform* child : tabs->transform().children())
        if (child->gameObject()->activeInHierarchy() && child->gameObject()->GetComponent<Button>())
            out.push_back(child->gameObject()->Path());
    return out;
}

// Collects turrets and mechanics in one pass and compares them afterwards, because a mechanic may
// come later in the walk than the turret it mans.
std::vector<std::string> FreeTurrets() {
    std::vector<std::string> out;
    std::vector<Vec3> mechanics;
    Scene* scene = ActiveScene();
    if (!scene) return out;
    scene->ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy()) return;
        // Matches the start of the name, so numbered copies count as well.
        if (go.name().rfind(MechanicName, 0) == 0) mechanics.push_back(go.transform().position());
        const Transform* parent = go.transform().parent();
        // Only objects directly inside a container count, which keeps out others that merely share
        // a turret's name.
        if (!parent || parent->gameObject()->name().rfind("Container_", 0) != 0) return;
        for (const char* name : TurretNames)
            if (go.name() == name) out.push_back(go.Path());
    });
    // A turret with a mechanic standing at it is manned.
    std::erase_if(out, [&](const std::string& turret) {
        const Vec3 at = Find(turret)->transform().position();
        // Height is ignored, as the two origins may sit at different levels. A mechanic 0.6 off in
        // x and 0.8 in z is 1.0 away, so the turret is manned; at exactly 1.2 it is free.
        return std::any_of(mechanics.begin(), mechanics.end(), [&](Vec3 m) {
            return glm::length(Vec2(m.x - at.x, m.z - at.z)) < MannedReach;
        });
    });
    return out;
}

std::optional<std::string> InteractionButton() {
    GameObject* hud = Find(InteractionPath);
    if (!hud) return std::nullopt;
    for (Transform* child : hud->transform().children())
        if (child->gameObject()->activeInHierarchy()) return child->gameObject()->Path();
    return std::nullopt;
}

// DefenceTactics takes a value here to mean that the player is at a turret, and aims instead of
// walking.
std::optional<Vec2> Crosshair() { return TapPoint(CrosshairPath); }

std::vector<Vec3> Decks() {
    std::vector<Vec3> out;
    GameObject* train = Find(TrainPath);
    if (!train) return out;
    for (Transform* carriage : train->transform().children()) {
        // Children of the train without a View holding a Deck, such as the start zone, are passed
        // over. DefenceTactics takes the train's length from the lowest and highest z of these
        // points.
        GameObject* view = Child(*carriage->gameObject(), "View");
        GameObject* deck = view ? Child(*view, "Deck") : nullptr;
        if (deck && deck->activeInHierarchy()) out.push_back(deck->transform().position());
    }
    return out;
}

std::vector<Vec3> Enemies() {
    std::vector<Vec3> out;
    Scene* scene = ActiveScene();
    if (!scene) return out;
    // The figures the player sees running and boarding: the living enemies in view. Found through
    // their components, not a walk of the whole scene: the bot looks every frame.
    scene->ForEachOfKind<EnemyBehaviour>([&](const EnemyBehaviour& enemy) {
        if (!enemy.IsLiving()) return;
        const Vec3 p = enemy.transform().position();
        // Enemies outside the camera's view are left out, so the bot neither aims at nor runs to
        // something a player could not see.
        if (ScreenPoint(p)) out.push_back(p);
    });
    return out;
}
}  // namespace ScreenReader
