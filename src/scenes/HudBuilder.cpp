#include "scenes/HudBuilder.h"

#include "scenes/UiNodes.h"

#include "core/Sounds.h"
#include "platform/audio/Audio.h"

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AimingGUI.h"
#include "ui/ButtonGUI.h"
#include "ui/FailGUI.h"
#include "ui/InteractionUi.h"
#include "ui/JoystickGUI.h"
#include "ui/KillCounterGUI.h"
#include "ui/LowHealthWarning.h"
#include "ui/MoneyFlyOut.h"
#include "ui/MoneyGUI.h"
#include "ui/PlayerHealthGUI.h"
#include "ui/RouteProgressGUI.h"
#include "ui/ShopHintGUI.h"
#include "ui/StartTrainGUI.h"
#include "ui/ThreatArrowsGUI.h"
#include "ui/TurretHealthGUI.h"
#include "ui/VirtualJoystick.h"
#include "ui/WinGUI.h"
#include "util/View.h"

// Layout in canvas units; see UiNodes.h for the rules that keep it on screen at every shape.
namespace {
const Vec4 kPanel{0.10f, 0.10f, 0.12f, 0.82f};
// The HUD's always-shown boxes are opaque: health bars and bodies of the fight pass behind them.
const Vec4 kHudBox{0.10f, 0.10f, 0.12f, 1.f};
const Vec4 kYellow{1.f, 0.84f, 0.20f, 1.f};
const Vec4 kOrange{0.95f, 0.55f, 0.15f, 1.f};

struct Hud : UiNodes {
    Button* ButtonNode(GameObject* parent, Vec2 position, Vec2 size, Vec4 color, const std::string& text) {
        RectTransform* r = Node("Button", parent, {0.5f, 0.5f}, position, size);
        Image* face = Picture(r, color);
        auto* button = r->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        button->onClick.AddPersistentListener([] { Audio::Play(Sounds::UiClick); });
        Label(r->gameObject(), "Label", {0.f, 0.f}, size, text, 56.f, Vec4(0.1f, 0.1f, 0.1f, 1.f));
        return button;
    }

    // A screen component on an always-active holder, showing its panel through a View.
    View* Panel(GameObject* holder, Vec2 anchor, Vec2 position, Vec2 size) {
        RectTransform* panel = Node("Panel", holder, anchor, position, size);
        Picture(panel, kPanel);
        auto* view = panel->gameObject()->AddComponent<View>();
        panel->gameObject()->SetActive(false);
        return view;
    }

    void Build(std::shared_ptr<const LevelMoneyReward> rewards) {
        GameObject* hud = ScreenCanvas("HUD", 10)->gameObject();

        // First, so everything else of the HUD draws over the red rim.
        GameObject* warning = Fill("LowHealth", hud)->gameObject();
        RectTransform* tintRect = Fill("Tint", warning);
        Image* tint = Picture(tintRect, Vec4(0.85f, 0.05f, 0.03f, 0.f), "vignette");
        tint->raycastTarget = false;
        warning->AddComponent<LowHealthWarning>()->_tint = tint;

        // Red arrows at the screen's edge for zombies closing in out of view, under the rest of the HUD.
        GameObject* threats = Fill("ThreatArrows", hud)->gameObject();
        auto* threatArrows = threats->AddComponent<ThreatArrowsGUI>();
        for (int i = 0; i < 6; ++i) {
            RectTransform* r = Node("Arrow", threats, {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f});
            Image* arrow = Picture(r, Vec4(1.f, 0.3f, 0.25f, 0.95f), "edge_arrow_0");
            arrow->raycastTarget = false;
            r->gameObject()->SetActive(false);
            threatArrows->_arrows.push_back(arrow);
        }

        RectTransform* money = Node("Money", hud, {0.f, 1.f}, {220.f, -90.f}, {360.f, 110.f});
        Picture(money, kHudBox);
        Label(money->gameObject(), "Coin", {-120.f, 0.f}, {80.f, 80.f}, "$", 64.f, kYellow);
        Text* moneyText = Label(money->gameObject(), "Value", {40.f, 0.f}, {240.f, 100.f}, "0", 64.f, kYellow);
        money->gameObject()->AddComponent<MoneyGUI>()->_moneyText = moneyText;
        // The change flies out beside the counter, under the route bar, so it drops clear of the kills
        // and the turret's health in the left column.
        Text* flyOut = Label(money->gameObject(), "FlyOut", {345.f, -75.f}, {240.f, 90.f}, "", 60.f, kYellow);
        money->gameObject()->AddComponent<MoneyFlyOut>()->_label = flyOut;
        // What the money could buy at the station, under the counter.
        // Its font fits the longest line ("SAVE 1000 FOR THE NEXT") in the box, clear of the level label.
        RectTransform* hint = Node("ShopHint", money->gameObject(), {0.5f, 0.5f}, {20.f, -170.f}, {380.f, 56.f});
        Picture(hint, kHudBox)->raycastTarget = false;
        auto* shopHint = money->gameObject()->AddComponent<ShopHintGUI>();
        shopHint->_label = Label(hint->gameObject(), "Label", {0.f, 0.f}, {370.f, 50.f}, "", 28.f, kYellow);
        shopHint->_view = hint->gameObject();

        // The route to the finish during the drive, in the top row between the money and the settings
        // button: lower down it lay across the chase on the horizon in the turret view.
        GameObject* route = Fill("RouteProgress", hud)->gameObject();
        RectTransform* bar = Node("Bar", route, {0.5f, 1.f}, {65.f, -80.f}, {350.f, 40.f});
        Picture(bar, kHudBox)->raycastTarget = false;
        RectTransform* fillRect = Node("Fill", bar->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {310.f, 18.f});
        Image* fill = Picture(fillRect, kYellow);
        fill->type = ImageType::Filled;
        fill->raycastTarget = false;
        RectTransform* marker = Node("Train", bar->gameObject(), {0.f, 0.5f}, {20.f, 0.f}, {30.f, 50.f});
        Picture(marker, kOrange)->raycastTarget = false;
        Label(bar->gameObject(), "Finish", {130.f, -48.f}, {90.f, 44.f}, "END", 30.f, kYellow);
        auto* progress = route->AddComponent<RouteProgressGUI>();
        progress->_view = bar->gameObject();
        progress->_fill = fill;
        progress->_marker = marker;
        progress->_barStart = 20.f;
        progress->_barWidth = 310.f;

        // The joystick takes the lower half of the screen; its base appears under the finger.
        RectTransform* joystickArea = Stretch("Joystick", hud, {0.f, 0.f}, {1.f, 0.5f});
        auto* joystickView = joystickArea->gameObject()->AddComponent<View>();
        Picture(joystickArea, Vec4(0.f))->raycastTarget = true;
        RectTransform* base = Node("Background", joystickArea->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
        Picture(base, Vec4(1.f), "joystick_base")->raycastTarget = false;
        RectTransform* knob = Node("Handle", base->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f});
        Picture(knob, Vec4(1.f), "joystick_knob")->raycastTarget = false;
        auto* stick = joystickArea->gameObject()->AddComponent<VirtualJoystick>();
        stick->background = base;
        stick->handle = knob;
        joystickArea->gameObject()->AddComponent<JoystickGUI>()->_view = joystickView;

        // The turret crosshair: its panel takes the whole screen while aiming. The component sits on the
        // always-active holder, so it hears the end of the level while the panel is hidden, and takes
        // the panel's pointer events as its parent.
        GameObject* aiming = Fill("Aiming", hud)->gameObject();
        RectTransform* aimPanel = Fill("Panel", aiming);
        Picture(aimPanel, Vec4(0.f));
        auto* aimView = aimPanel->gameObject()->AddComponent<View>();
        RectTransform* crosshair = Node("Crosshair", aimPanel->gameObject(), {0.5f, 0.5f}, {0.f, 200.f}, {120.f, 120.f});
        Image* crosshairImage = Picture(crosshair, Vec4(1.f, 0.3f, 0.2f, 0.9f), "crosshair");
        crosshairImage->raycastTarget = false;
        RectTransform* hitMarker = Node("HitMarker", crosshair->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
        Image* markerImage = Picture(hitMarker, Vec4(1.f), "hit_marker");
        markerImage->raycastTarget = false;
        auto* aim = aiming->AddComponent<AimingGUI>();
        aim->_view = aimView;
        aim->_aim = crosshair;
        aim->_image = crosshairImage;
        aim->_hitMarker = markerImage;
        aimPanel->gameObject()->SetActive(false);

        // Action buttons that world objects borrow (take or leave a turret), right side, about the middle.
        GameObject* interaction = Fill("Interaction", hud)->gameObject();
        auto* lending = interaction->AddComponent<InteractionUi>();
        for (int i = 0; i < 2; ++i) {
            RectTransform* slot = Node(i == 0 ? "Action_1" : "Action_2", interaction, {1.f, 0.5f}, {-150.f, -90.f + 230.f * i},
                                       {200.f, 200.f});
            Picture(slot, kPanel);
            auto* button = slot->gameObject()->AddComponent<Button>();
            button->onClick.AddPersistentListener([] { Audio::Play(Sounds::UiClick); });
            RectTransform* icon = Node("Icon", slot->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
            Image* iconImage = Picture(icon, Vec4(1.f));
            iconImage->raycastTarget = false;
            auto* gui = slot->gameObject()->AddComponent<ButtonGUI>();
            gui->_button = button;
            gui->_icon = iconImage;
            lending->_buttonsPool.push_back(gui);
            slot->gameObject()->SetActive(false);
        }

        GameObject* start = Fill("StartTrain", hud)->gameObject();
        // Under the money: the kills of this level, from the start of the drive to the end screens.
        GameObject* kills = Fill("Kills", hud)->gameObject();
        View* killsPanel = Panel(kills, {0.f, 1.f}, {220.f, -205.f}, {360.f, 80.f});
        auto* killCounter = kills->AddComponent<KillCounterGUI>();
        killCounter->_view = killsPanel;
        killCounter->_text = Label(killsPanel->gameObject(), "Value", {0.f, 0.f}, {340.f, 70.f}, "KILLS 0", 48.f);

        // Below the kills, in the left column, clear of the middle of the view where the chase runs
        // towards the horizon: the health of the turret the player mans, or of the one being hit.
        GameObject* turret = Fill("TurretHealth", hud)->gameObject();
        RectTransform* turretPanel = Node("Panel", turret, {0.f, 1.f}, {240.f, -305.f}, {400.f, 100.f});
        Picture(turretPanel, kPanel)->raycastTarget = false;
        auto* turretGui = turret->AddComponent<TurretHealthGUI>();
        turretGui->_panel = turretPanel->gameObject();
        turretGui->_caption = Label(turretPanel->gameObject(), "Caption", {0.f, 20.f}, {390.f, 52.f}, "", 34.f);
        RectTransform* turretBar = Node("Bar", turretPanel->gameObject(), {0.5f, 0.5f}, {0.f, -26.f}, {360.f, 24.f});
        Picture(turretBar, Vec4(0.25f, 0.05f, 0.05f, 1.f))->raycastTarget = false;
        RectTransform* turretFill = Node("Fill", turretBar->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 24.f});
        Image* turretFillImage = Picture(turretFill, Vec4(0.3f, 0.85f, 0.35f, 1.f));
        turretFillImage->type = ImageType::Filled;
        turretFillImage->raycastTarget = false;
        turretGui->_fill = turretFillImage;

        // Top right under the settings button, mirroring the kills: the player's own health.
        GameObject* playerHealth = Fill("PlayerHealth", hud)->gameObject();
        RectTransform* healthPanel = Node("Panel", playerHealth, {1.f, 1.f}, {-185.f, -205.f}, {290.f, 80.f});
        Picture(healthPanel, kHudBox)->raycastTarget = false;
        auto* healthGui = playerHealth->AddComponent<PlayerHealthGUI>();
        healthGui->_panel = healthPanel->gameObject();
        healthGui->_text = Label(healthPanel->gameObject(), "Value", {0.f, 14.f}, {270.f, 44.f}, "HP", 36.f);
        RectTransform* healthBar = Node("Bar", healthPanel->gameObject(), {0.5f, 0.5f}, {0.f, -22.f}, {250.f, 16.f});
        Picture(healthBar, Vec4(0.25f, 0.05f, 0.05f, 1.f))->raycastTarget = false;
        RectTransform* healthFill = Node("Fill", healthBar->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {250.f, 16.f});
        Image* healthFillImage = Picture(healthFill, Vec4(0.9f, 0.25f, 0.2f, 1.f));
        healthFillImage->type = ImageType::Filled;
        healthFillImage->raycastTarget = false;
        healthGui->_fill = healthFillImage;

        // Low in the middle, under the player whichever way the screen is turned; it is shown only in the
        // start zone, where a new touch there means to start rather than to walk.
        View* startPanel = Panel(start, {0.5f, 0.f}, {0.f, 300.f}, {620.f, 220.f});
        auto* startGui = start->AddComponent<StartTrainGUI>();
        startGui->_view = startPanel;
        startGui->_startTrainButton = ButtonNode(startPanel->gameObject(), {0.f, 0.f}, {560.f, 160.f}, kOrange, "START");

        GameObject* win = Fill("WinScreen", hud)->gameObject();
        View* winPanel = Panel(win, {0.5f, 0.5f}, {0.f, PanelCentreY}, {860.f, 740.f});
        Label(winPanel->gameObject(), "Title", {0.f, 275.f}, {800.f, 130.f}, "LEVEL COMPLETE", 84.f, kYellow);
        auto* winGui = win->AddComponent<WinGUI>();
        winGui->_view = winPanel;
        winGui->_killsText = Label(winPanel->gameObject(), "Kills", {0.f, 170.f}, {800.f, 70.f}, "KILLS 0", 52.f);
        winGui->_earnedText = Label(winPanel->gameObject(), "Earned", {0.f, 100.f}, {800.f, 70.f}, "EARNED $0", 52.f, kYellow);
        Label(winPanel->gameObject(), "RewardCaption", {0.f, 15.f}, {800.f, 70.f}, "REWARD", 48.f);
        winGui->_moneyText = Label(winPanel->gameObject(), "Reward", {0.f, -75.f}, {800.f, 110.f}, "0", 96.f, kYellow);
        winGui->_button = ButtonNode(winPanel->gameObject(), {0.f, -250.f}, {560.f, 170.f}, kYellow, "CONTINUE");
        winGui->_rewardsConfigs = std::move(rewards);

        GameObject* fail = Fill("FailScreen", hud)->gameObject();
        View* failPanel = Panel(fail, {0.5f, 0.5f}, {0.f, PanelCentreY}, {860.f, 680.f});
        GameObject* f = failPanel->gameObject();
        auto* failGui = fail->AddComponent<FailGUI>();
        failGui->_view = failPanel;
        failGui->_titleText = Label(f, "Title", {0.f, 235.f}, {800.f, 120.f}, FailGUI::PlayerDiedTitle, 84.f, Vec4(0.9f, 0.3f, 0.2f, 1.f));
        failGui->_causeText = Label(f, "Cause", {0.f, 150.f}, {800.f, 60.f}, FailGUI::PlayerDiedCause, 44.f);
        failGui->_levelText = Label(f, "Level", {0.f, 70.f}, {800.f, 90.f}, "LEVEL 1", 64.f);
        failGui->_killsText = Label(f, "Kills", {0.f, -15.f}, {800.f, 60.f}, "KILLS 0", 48.f);
        failGui->_earnedText = Label(f, "Earned", {0.f, -80.f}, {800.f, 60.f}, "EARNED $0", 40.f, kYellow);
        failGui->_button = ButtonNode(f, {0.f, -230.f}, {560.f, 170.f}, kYellow, "RETRY");
    }
};
}  // namespace

namespace HudBuilder {
void Build(Scene& scene, std::shared_ptr<const LevelMoneyReward> rewards) { Hud{{scene}}.Build(std::move(rewards)); }
}  // namespace HudBuilder
