/*
 * Builds the upgrade and hiring screens in code, on one canvas: player, soldiers, train weapons
 * and crew shop. Each screen is an active holder that carries the screen's component, over a
 * hidden panel that the component gets as its view. Panels are filled with lines: captions on the
 * left, a button with several faces on the right. Table rows are copied into caption functions,
 * which turn a level into text whenever they are called, so the wording needs neither the builder
 * nor the level data afterwards. The code here creates and wires objects; prices, levels and the
 * choice of visible face are left to the components.
 */
#include "scenes/UpgradeScreensBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/TrainWeaponConfig.h"
#include "core/Sounds.h"
#include "platform/Scene.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LevelData.h"
#include "scenes/UiNodes.h"
#include "scenes/WeaponConfigFiles.h"
#include "ui/DeniedShake.h"
#include "ui/MultyButton.h"
#include "ui/PlayerUpgradeGUI.h"
#include "ui/PointsProgressBar.h"
#include "ui/SoldiersUpgradeGUI.h"
#include "ui/TrainWeaponUpgradeGUI.h"
#include "ui/UnitsShopGUI.h"
#include "ui/UnitsShopSlotGUI.h"
#include "ui/UpgradeLineText.h"
#include "ui/UpgradeSlotGUI.h"
#include "util/View.h"

// Layout in canvas units of the 1080 x 1920 portrait reference. The panels hang from the top,
// below the level caption, and leave the joystick's lower half free: only buttons take pointers.
namespace {
// Nearly opaque: the station's price labels must not read through the lines.
const Vec4 kPanel{0.10f, 0.10f, 0.12f, 0.95f};
// A faint white tint laid over the panel, so a line stands out from it without a colour of its
// own.
const Vec4 kLine{1.f, 1.f, 1.f, 0.06f};
const Vec4 kYellow{1.f, 0.84f, 0.20f, 1.f};
const Vec4 kOrange{0.95f, 0.55f, 0.15f, 1.f};
const Vec4 kGrey{0.38f, 0.38f, 0.40f, 1.f};
const Vec4 kDim{0.30f, 0.30f, 0.33f, 1.f};
const Vec4 kRed{1.f, 0.42f, 0.36f, 1.f};
const Vec4 kGreen{0.45f, 0.85f, 0.45f, 1.f};
const Vec4 kCaption{0.80f, 0.82f, 0.85f, 1.f};
const Vec4 kDark{0.1f, 0.1f, 0.1f, 1.f};
constexpr float kPanelWidth = 1000.f;
constexpr float kLineHeight = 250.f;
constexpr float kButtonX = 300.f;
const Vec2 kButtonSize{330.f, 170.f};
constexpr float kTabHeight = 144.f;  // 48 dp, a finger's target

// Drops trailing zeros: 20 gives "20" and 12.5 gives "12.5". The format keeps six significant
// digits, so 1000000 would read "1e+06".
std::string Number(float v) { return fmt::format("{:g}", v); }
std::string Upper(std::string s) {
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// "LEVEL 2/5": level 0 is the first of the table's rows, as the lit points show.
UpgradeLineText::Caption LevelOf(int rows) {
    // The level counts from 0 and the caption from 1. With 5 rows, level 1 reads "LEVEL 2/5", and
    // level 4 or anything above it stays at "LEVEL 5/5". An empty table gives "LEVEL 0/0".
    return [rows](int level, bool) { return fmt::format("LEVEL {}/{}", std::min(level + 1, rows), rows); };
}

// A weapon's name as words: "MachineGun" is "MACHINE GUN".
std::string WeaponName(const std::string& name) {
    std::string words;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // A space goes in only where a capital follows a small letter, so a run of capitals or
        // digits stays together: "AK47" keeps its form.
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1]))) words += ' ';
        words += static_cast<char>(std::toupper(c));
    }
    return words;
}

// "20 > 30 DMG MACHETE" for the next step (the next row's unit, and weapon if any, once at the end),
// "TOP: 50 DMG AXE" at the top: short enough for the line's box with every table.
template <class Row, class Value, class Unit>
UpgradeLineText::Caption EffectOf(const std::vector<Row>& rows, Value value, Unit unit) {
    // The rows are captured by value, since the function is kept by a component and called long
    // after the table passed in may be gone. With damages 20, 30 and 50, level 0 gives "20 > 30"
    // and level 1 gives "30 > 50", each followed by the unit of the higher row.
    return [rows, value, unit](int level, bool isMax) {
        // Must come before any lookup: with no rows the upper bound of the clamp would be -1,
        // below its lower bound, and there would be no element to return.
        if (rows.empty()) return std::string();
        // Clamping keeps a level outside the table on its nearest row. At the last row without
        // isMax, level + 1 falls back to that same row, so the text repeats the value instead of
        // reading past the end.
        auto at = [&](int l) -> const Row& { return rows[static_cast<size_t>(std::clamp(l, 0, static_cast<int>(rows.size()) - 1))]; };
        if (isMax) return "TOP: " + value(at(level)) + " " + unit(at(level));
        return value(at(level)) + " > " + value(at(level + 1)) + " " + unit(at(level + 1));
    };
}

// Stays an aggregate, so that the scene reference in the base can be set with nested braces. A
// constructor or a private field added here would break that initialisation.
struct Screens : UiNodes {
    RectTransform* Box(const char* name, GameObject* parent, Vec2 position, Vec2 size, Vec4 color) {
        RectTransform* r = Node(name, parent, {0.5f, 0.5f}, position, size);
        // A decorative box must not catch pointers, or it would block the touches meant for what
        // lies behind it. Code that wants a pressable box has to switch this back on, as Refusal
        // does.
        Picture(r, color)->raycastTarget = false;
        return r;
    }

    Text* Caption(GameObject* parent, const char* name, Vec2 position, const std::string& text, float size, Vec4 color) {
        // The position is the centre of a 560-wide box, so left-aligned text starts 280 to the
        // left of it. The captions at x = -190 start at -470, ten units inside a line that is 960
        // wide.
        Text* t = Label(parent, name, position, {560.f, size * 1.3f}, text, size, color);
        t->alignment = TextAnchor::MiddleLeft;
        return t;
    }

    // The screen's holder (always active, carries the screen) and its hidden panel.
    View* Panel(GameObject* canvas, const char* name, float height, const std::string& title, GameObject*& holder) {
        // The screen's component goes on this holder and not on the panel, because the panel is
        // switched off below while the holder stays active. It is handed back through the
        // reference, so callers may use it only after this call.
        holder = Fill(name, canvas)->gameObject();
        // Centred under the status band, so it fits portrait and landscape screens alike.
        RectTransform* panel = Node("Panel", holder, {0.5f, 0.5f}, {0.f, PanelCentreY}, {kPanelWidth, height});
        Picture(panel, kPanel)->raycastTarget = false;
        Label(panel->gameObject(), "Title", {0.f, height * 0.5f - 60.f}, {900.f, 90.f}, title, 60.f, kYellow);
        auto* view = panel->gameObject()->AddComponent<View>();
        panel->gameObject()->SetActive(false);
        return view;
    }

    // A press on a not-enough-money face refuses with a sound and shakes `shaken`.
    void Refusal(View* face, GameObject* shaken) {
        // The listener keeps a handle and checks it on every press, so a press after the shaking
        // component is gone does nothing.
        Handle<DeniedShake> shake(shaken->AddComponent<DeniedShake>());
        auto* button = face->gameObject()->AddComponent<Button>();
        button->targetGraphic = face->GetComponent<Image>();
        // Faces are made by Box, which turns pointer hits off; without this line the refusing
        // button would never receive a press. The face must already have its Image, as the result
        // is used unchecked.
        button->targetGraphic->raycastTarget = true;
        button->onClick.AddPersistentListener([shake] {
            if (DeniedShake* s = shake.Get()) s->Play();
        });
    }

    // Name, level and effect captions on the left of a line.
    UpgradeLineText* Captions(GameObject* line, const std::string& name) {
        // The name never changes, so its label is not kept. Level and effect start empty and are
        // handed to the text component, whose caption functions the caller must set. The gap
        // between them, at y = -35, is where Points puts its row.
        Caption(line, "Name", {-190.f, 80.f}, name, 52.f, Vec4(1.f));
        auto* text = line->AddComponent<UpgradeLineText>();
        text->_level = Caption(line, "Level", {-190.f, 25.f}, "", 38.f, kCaption);
        text->_effect = Caption(line, "Effect", {-190.f, -95.f}, "", 38.f, kGreen);
        return text;
    }

    // Makes one dim slot per level, each with a hidden yellow child, so lighting a point means
    // activating the child over its slot.
    PointsProgressBar* Points(GameObject* line, int count) {
        GameObject* row = Node("Points", line, {0.5f, 0.5f}, {-190.f, -35.f}, {560.f, 50.f})->gameObject();
        auto* bar = row->AddComponent<PointsProgressBar>();
        for (int i = 0; i < count; ++i) {
            const std::string name = "Point_" + std::to_string(i + 1);
            // Slots step by 70 from -250. The eighth is centred at 240 and ends at 267, inside the
            // row's half width of 280. A ninth would end at 337, which is 147 on the line, past
            // the buy button's left edge at 135.
            RectTransform* slot = Box(name.c_str(), row, {-250.f + 70.f * i, 0.f}, {54.f, 40.f}, kDim);
            RectTransform* lit = Box("On", slot->gameObject(), {0.f, 0.f}, {54.f, 40.f}, kYellow);
            // Points are pushed from left to right, so the index in the list is the level the
            // point stands for.
            bar->_points.push_back(lit->gameObject()->AddComponent<View>());
            lit->gameObject()->SetActive(false);
        }
        return bar;
    }

    // Uses Node and Picture rather than Box, because Box would stop the graphic from taking
    // pointers and the button could not be pressed. Unlike Face, it leaves the object active.
    Button* FaceButton(GameObject* parent, const char* name, Vec4 color) {
        RectTransform* r = Node(name, parent, {0.5f, 0.5f}, {0.f, 0.f}, kButtonSize);
        auto* button = r->gameObject()->AddComponent<Button>();
        button->targetGraphic = Picture(r, color);
        return button;
    }

    // A hidden face of a button: a plain box with a caption.
    View* Face(GameObject* parent, const char* name, Vec4 color, const std::string& caption, Vec4 captionColor, float size,
               Vec2 captionAt = {0.f, 0.f}) {
        // All faces share the button's size and centre, so they lie exactly over one another and
        // one at a time is meant to show. A caption raised by captionAt leaves room for a price
        // below it.
        RectTransform* r = Box(name, parent, {0.f, 0.f}, kButtonSize, color);
        Label(r->gameObject(), "Caption", captionAt, {kButtonSize.x, 60.f}, caption, size, captionColor);
        auto* view = r->gameObject()->AddComponent<View>();
        r->gameObject()->SetActive(false);
        return view;
    }

    UpgradeSlotGUI* UpgradeLine(GameObject* panel, const char* name, const std::string& title, float y, int rows,
                                UpgradeLineText::Caption effect) {
        // The line is 20 units shorter than the 250 line height, so lines placed 250 apart keep a
        // gap of 20 between them.
        RectTransform* r = Box(name, panel, {0.f, y}, {kPanelWidth - 40.f, kLineHeight - 20.f}, kLine);
        GameObject* line = r->gameObject();
        UpgradeLineText* text = Captions(line, title);
        text->LevelCaption = LevelOf(rows);
        text->EffectCaption = std::move(effect);
        auto* slot = line->AddComponent<UpgradeSlotGUI>();
        slot->_progress = Points(line, rows);
        // The holder groups three sibling faces: active, disabled and max. All start hidden, and
        // shaking the holder moves whichever face is showing.
        GameObject* buy = Node("Buy", line, {0.5f, 0.5f}, {kButtonX, 0.f}, kButtonSize)->gameObject();
        auto* button = buy->AddComponent<MultyButton>();
        slot->_button = button;
        button->_active = FaceButton(buy, "Active", kOrange);
        Label(button->_active->gameObject(), "Caption", {0.f, 40.f}, {kButtonSize.x, 60.f}, "UPGRADE", 40.f, kDark);
        button->_priceText = Label(button->_active->gameObject(), "Price", {0.f, -30.f}, {kButtonSize.x, 70.f}, "0", 56.f, kDark);
        // FaceButton leaves its object active, so this face is hidden by hand to start like the
        // other two.
        button->_active->gameObject()->SetActive(false);
        button->_disabled = Face(buy, "Disabled", kGrey, "NOT ENOUGH MONEY", kRed, 30.f, {0.f, 45.f});
        // Each face has its own price label, as the active one disappears together with its face;
        // a new price has to reach both.
        button->_priceText_Disabld =
            Label(button->_disabled->gameObject(), "Price", {0.f, -30.f}, {kButtonSize.x, 70.f}, "0", 56.f, kRed);
        button->_max = Face(buy, "Max", kDim, "MAX LEVEL", kGreen, 48.f);
        Refusal(button->_disabled.Get(), buy);
        return slot;
    }

    UnitsShopSlotGUI* HireLine(GameObject* panel, const char* name, const std::string& title, float y, const char* hired,
                               const char* full) {
        RectTransform* r = Box(name, panel, {0.f, y}, {kPanelWidth - 40.f, kLineHeight - 20.f}, kLine);
        GameObject* line = r->gameObject();
        UpgradeLineText* text = Captions(line, title);
        // Here the first argument is a head count, not a level index, so it is shown as it is,
        // with no 1 added and no upper limit.
        text->LevelCaption = [](int count, bool) { return fmt::format("HIRED {}", count); };
        // The texts are copied into strings, so the function does not depend on how long the
        // caller's pointers stay valid.
        text->EffectCaption = [hired = std::string(hired), full = std::string(full)](int, bool isMax) {
            return isMax ? full : hired;
        };
        auto* slot = line->AddComponent<UnitsShopSlotGUI>();
        GameObject* holder = Node("Hire", line, {0.5f, 0.5f}, {kButtonX, 0.f}, kButtonSize)->gameObject();
        // Unlike the faces of an upgrade line, this button starts active, and the not-enough-money
        // cover is its child: hiding the button hides the cover too.
        slot->_button = FaceButton(holder, "Button", kOrange);
        GameObject* face = slot->_button->gameObject();
        Label(face, "Caption", {0.f, 40.f}, {kButtonSize.x, 60.f}, "HIRE", 40.f, kDark);
        slot->_activePrice = Label(face, "Price", {0.f, -30.f}, {kButtonSize.x, 70.f}, "0", 56.f, kDark);
        slot->_activePrice->gameObject()->SetActive(false);
        // Covers the button's face; the price it cannot pay shows on it.
        slot->_inactiveFront = Face(face, "NotEnoughMoney", kGrey, "NOT ENOUGH MONEY", kRed, 30.f, {0.f, 45.f});
        // This label is a child of the cover, so it is visible only when both it and the cover are
        // active. Both prices start hidden.
        slot->_inactivePrice = Label(slot->_inactiveFront->gameObject(), "PriceTooHigh", {0.f, -30.f},
                                     {kButtonSize.x, 70.f}, "0", 56.f, kRed);
        slot->_inactivePrice->gameObject()->SetActive(false);
        // Made a child of the holder and not of the button, so it can show while the button is
        // hidden.
        slot->_max = Face(holder, "Max", kDim, "NO ROOM", kCaption, 48.f);
        Refusal(slot->_inactiveFront.Get(), holder);
        return slot;
    }

    void Player(GameObject* canvas, const LevelData& level) {
        GameObject* holder = nullptr;
        View* view = Panel(canvas, "PlayerUpgrade", 650.f, "PLAYER", holder);
        auto* gui = holder->AddComponent<PlayerUpgradeGUI>();
        gui->_view = view;
        const auto& rows = level.playerUpgrades.levels;
        const int n = static_cast<int>(rows.size());
        // Both lines read the same table, so they have the same number of levels and points. An
        // empty table gives no points and a blank effect. The line centres, 125 and -135, leave 30
        // units between the two 230-tall lines.
        gui->_damageUpgrade = UpgradeLine(view->gameObject(), "Damage", "DAMAGE", 125.f, n,
                                          EffectOf(rows, [](const PlayerUpgradeRow& r) { return Number(r.damage); },
                                                   [](const PlayerUpgradeRow& r) { return "DMG " + WeaponName(r.weapon); }));
        gui->_hpUpgrade = UpgradeLine(view->gameObject(), "Health", "HEALTH", -135.f, n,
                                      EffectOf(rows, [](const PlayerUpgradeRow& r) { return Number(r.health); },
                                               [](const PlayerUpgradeRow&) { return std::string("HP"); }));
    }

    void Soldiers(GameObject* canvas, const LevelData& level) {
        GameObject* holder = nullptr;
        View* view = Panel(canvas, "SoldiersUpgrade", 650.f, "SOLDIERS", holder);
        auto* gui = holder->AddComponent<SoldiersUpgradeGUI>();
        gui->_view = view;
        const auto& rows = level.soldierUpgrades.levels;
        const int n = static_cast<int>(rows.size());
        // The firepower figure comes from each row's fire damage and is worded with the ranged
        // weapon of the next row, or of the current one at the top.
        gui->_damageUpgrade = UpgradeLine(view->gameObject(), "Damage", "FIREPOWER", 125.f, n,
                                          EffectOf(rows, [](const SoldierUpgradeRow& r) { return Number(r.fireDamage); },
                                                   [](const SoldierUpgradeRow& r) { return "DMG " + WeaponName(r.rangedWeapon); }));
        gui->_hpUpgrade = UpgradeLine(view->gameObject(), "Health", "HEALTH", -135.f, n,
                                      EffectOf(rows, [](const SoldierUpgradeRow& r) { return Number(r.health); },
                                               [](const SoldierUpgradeRow&) { return std::string("HP"); }));
    }

    void Shop(GameObject* canvas) {
        GameObject* holder = nullptr;
        View* view = Panel(canvas, "UnitsShop", 650.f, "HIRE CREW", holder);
        auto* gui = holder->AddComponent<UnitsShopGUI>();
        gui->_view = view;
        // The hiring lines have no level table: the effect text is one of two fixed phrases, the
        // second shown when the line is at its maximum.
        gui->_mechanic = HireLine(view->gameObject(), "Mechanic", "MECHANIC", 125.f, "MANS A FREE TURRET",
                                  "NO FREE TURRET");
        gui->_soldier = HireLine(view->gameObject(), "Soldier", "SOLDIER", -135.f, "TAKES A FREE PLACE",
                                 "NO FREE PLACE");
    }

    // A tab control: a click opens its page (as a scene-bound control does).
    void TabButton(GameObject* tabs, const char* name, float x, TrainWeaponUpgradeGUI* gui, const char* operation) {
        // Tabs 300 wide at -320, 0 and 320 leave 20 between them and span -470 to 470, inside the
        // 1000-wide panel.
        RectTransform* r = Node(name, tabs, {0.5f, 0.5f}, {x, 0.f}, {300.f, kTabHeight});
        auto* button = r->gameObject()->AddComponent<Button>();
        button->targetGraphic = Picture(r, kYellow);
        Handle<TrainWeaponUpgradeGUI> target(gui);
        // The operation is captured as a bare pointer, so it must outlive the button; the callers
        // pass string literals, which do. The screen is held by a handle, because the button may
        // still be pressed when the screen is gone.
        button->onClick.AddPersistentListener([target, operation] {
            Audio::Play(Sounds::UiClick);
            if (TrainWeaponUpgradeGUI* g = target.Get()) g->InvokeOperation(operation);
        });
        Label(r->gameObject(), "Label", {0.f, 0.f}, {300.f, kTabHeight}, Upper(name), 44.f, kDark);
    }

    // One tab's page: the kind's damage and rate-of-fire lines, worded from its level table.
    View* WeaponPage(GameObject* panel, const char* name, float tabX, TrainWeaponID kind, UpgradeSlotGUI*& damage,
                     UpgradeSlotGUI*& rateOfFire) {
        ContentIssues reported;  // the combat builder reports a broken table; the page then stays unworded
        std::shared_ptr<const TrainWeaponConfig> config = WeaponConfigFiles::Load(WeaponConfigFiles::PathOf(kind), reported);
        // Takes a copy of the levels, so the captions do not need the configuration to stay
        // loaded. A failed load gives an empty list.
        const std::vector<TrainWeaponUpgradeLevel> rows = config ? config->Levels : std::vector<TrainWeaponUpgradeLevel>{};
        // At least one level, so a page without a table still shows one point and "LEVEL 1/1",
        // with a blank effect. The player and soldier lines have no such minimum.
        const int n = std::max(1, static_cast<int>(rows.size()));
        // The panel is 1080 - 300 - 20 = 760 tall, so its bottom is at -380. This page, 500 tall
        // and centred at -130, ends exactly there; a taller line or a third one would run out of
        // the panel.
        RectTransform* r = Node(name, panel, {0.5f, 0.5f}, {0.f, -130.f}, {kPanelWidth, 2.f * kLineHeight});
        // Shown with the page: marks its tab, just under the tab row (328 above the page's centre).
        Box("TabMark", r->gameObject(), {tabX, 248.f}, {300.f, 14.f}, Vec4(1.f));
        // The new slots are written straight into the screen's fields through the reference
        // parameters, so the screen must exist before its pages are built.
        damage = UpgradeLine(r->gameObject(), "Damage", "DAMAGE", kLineHeight * 0.5f, n,
                             EffectOf(rows, [](const TrainWeaponUpgradeLevel& l) { return Number(l.Damage); },
                                      [](const TrainWeaponUpgradeLevel&) { return std::string("DMG PER HIT"); }));
        rateOfFire = UpgradeLine(r->gameObject(), "RateOfFire", "RATE OF FIRE", -kLineHeight * 0.5f, n,
                                 EffectOf(
                                     rows,
                                     [](const TrainWeaponUpgradeLevel& l) {
                                         // The table holds the delay between shots, so the rate is
                                         // its inverse: 0.25 gives "4.0" and 0.3 gives "3.3". A
                                         // zero or negative delay reads "0.0" instead of being
                                         // divided by.
                                         return fmt::format("{:.1f}", l.FireDelay > 0 ? 1.f / l.FireDelay : 0.f);
                                     },
                                     [](const TrainWeaponUpgradeLevel&) { return std::string("SHOTS/S"); }));
        auto* view = r->gameObject()->AddComponent<View>();
        r->gameObject()->SetActive(false);
        return view;
    }

    void Weapons(GameObject* canvas) {
        GameObject* holder = nullptr;
        View* view = Panel(canvas, "TrainWeaponUpgrade", PanelMaxHeight, "TRAIN WEAPONS", holder);
        auto* gui = holder->AddComponent<TrainWeaponUpgradeGUI>();
        gui->_view = view;
        // The tab row spans 126 to 270 in the panel. The marks take 111 to 125 and the upper line
        // of a page starts at 110, so moving any of the three means moving the others.
        GameObject* tabs = Node("Tabs", view->gameObject(), {0.5f, 0.5f}, {0.f, 198.f}, {kPanelWidth, kTabHeight})->gameObject();
        TabButton(tabs, "Gatling", -320.f, gui, "EnableGatling");
        TabButton(tabs, "Mortar", 0.f, gui, "EnableMortar");
        TabButton(tabs, "Tesla", 320.f, gui, "EnableTesla");
        // The x given to a page must equal that of its tab above, or the mark would sit under the
        // wrong one.
        gui->_gatlingView =
            WeaponPage(view->gameObject(), "Gatling", -320.f, TrainWeaponID::Gatling, gui->_gatlingDamage, gui->_gatlingRateOfFire);
        gui->_mortarView =
            WeaponPage(view->gameObject(), "Mortar", 0.f, TrainWeaponID::Mortar, gui->_mortarDamage, gui->_mortarRateOfFire);
        gui->_teslaView = WeaponPage(view->gameObject(), "Tesla", 320.f, TrainWeaponID::Tesla, gui->_teslaDamage, gui->_teslaRateOfFire);
    }

    void Build(const LevelData& level) {
        // All four screens share this canvas and its sorting order, so among themselves they are
        // layered by the order of the calls below.
        GameObject* canvas = ScreenCanvas("UpgradeScreens", 15)->gameObject();
        Player(canvas, level);
        Soldiers(canvas, level);
        Weapons(canvas);
        Shop(canvas);
    }
};
}  // namespace

namespace UpgradeScreensBuilder {
// The inner braces fill the base, which holds the scene reference. This builder is a temporary
// that ends with the statement, so no listener or caption function made in it may capture `this`.
void Build(Scene& scene, const LevelData& level) { Screens{{scene}}.Build(level); }
}  // namespace UpgradeScreensBuilder
