/*
 * Tests the overlay screens of the level by running the real components in a small scene. A test
 * builds the objects, wires the component's fields by hand and runs a frame, then drives it
 * through signals, game states, damage or pointer positions and reads the result. What follows a
 * position or a health value is read after a further frame, while signals and state changes are
 * mostly checked at once. The store, signals, game states and screen size are reached through
 * global access points, so apart from the DirectionIndicator test each one installs an empty store
 * and a new GameBootstrapper before the component under test.
 */
#include <gtest/gtest.h>

#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/FailGUIData.h"
#include "core/signals/InteractData.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/input/InputDevices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/AimingGUI.h"
#include "ui/ButtonGUI.h"
#include "ui/DirectionIndicator.h"
#include "ui/InteractionUi.h"

namespace {
// An InteractionUi with two buttons to lend and three turrets that may ask for one, so the third
// request finds the pool used up.
struct Lending {
    TestWorld w;
    InteractionUi* ui;
    std::vector<ButtonGUI*> pool;
    GameObject* turrets[3];
    Lending() {
        // The store goes in before any component is added, so whatever start-up reads from it
        // finds no saved values.
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        ui = w.scene().CreateObject("InteractionUi")->AddComponent<InteractionUi>();
        for (int i = 0; i < 2; ++i) {
            auto* go = w.scene().CreateObject("Button", &ui->transform());
            go->AddComponent<Button>();
            go->SetActive(false);
            pool.push_back(go->AddComponent<ButtonGUI>());
        }
        // The pool is handed over before the first frame runs. The fixture keeps the same
        // pointers, so a test can tell by index which button was lent.
        ui->_buttonsPool = pool;
        for (auto*& t : turrets) t = w.scene().CreateObject("Turret");
        w.Frame();
    }
    // Requests a button for the owner through the signal, as game code would, rather than by
    // calling the screen. The action may be empty when a test does not click.
    void Offer(GameObject* owner, std::function<void()> action) {
        InteractData d;
        d.Owner = owner;
        d.Enable = true;
        d.ButtonSprite = "take_turret";
        d.OnClick = std::move(action);
        Signal::Current()->Fire(d);
    }
    // Enable, the sprite and the click stay at their defaults, so the owner alone tells which loan
    // is to end.
    void Withdraw(GameObject* owner) {
        InteractData d;
        d.Owner = owner;
        Signal::Current()->Fire(d);
    }
};
}  // namespace

TEST(InteractionUi, LendsFreeButtonsInOrderAndDropsRequestsWhenAllAreLent) {
    Lending l;
    int clicks[3] = {0, 0, 0};
    // The index is captured by value because the click comes after the loop has ended.
    for (int i = 0; i < 3; ++i) l.Offer(l.turrets[i], [&clicks, i] { ++clicks[i]; });
    EXPECT_EQ(l.ui->ButtonOf(l.turrets[0]), l.pool[0]);
    EXPECT_EQ(l.ui->ButtonOf(l.turrets[1]), l.pool[1]);
    // The third request is dropped, not queued: when button 1 comes free below, it stays inactive
    // and without an action until turret 2 asks again.
    EXPECT_EQ(l.ui->ButtonOf(l.turrets[2]), nullptr);
    l.pool[1]->OnClick();
    EXPECT_EQ(clicks[1], 1);
    l.Withdraw(l.turrets[1]);
    EXPECT_FALSE(l.pool[1]->IsActive());
    EXPECT_FALSE(l.pool[1]->HasAction());
    l.Withdraw(l.turrets[1]);  // twice: no effect
    // The same button now serves another owner. Its click has to run the new action, so clicks[2]
    // goes from 0 to 1.
    l.Offer(l.turrets[2], [&clicks] { ++clicks[2]; });
    EXPECT_EQ(l.ui->ButtonOf(l.turrets[2]), l.pool[1]);
    l.pool[1]->OnClick();
    EXPECT_EQ(clicks[2], 1);
}

// The loan and the button's visibility are separate: starting the Lose state switches the button
// off, yet ButtonOf still finds it for its owner.
TEST(InteractionUi, EndOfLevelHidesLentButtonsWithoutReturningThem) {
    Lending l;
    l.Offer(l.turrets[0], {});
    GameStatesManager::Current()->StartState(GameProgressionState::Lose);
    EXPECT_FALSE(l.pool[0]->IsActive());
    EXPECT_EQ(l.ui->ButtonOf(l.turrets[0]), l.pool[0]);
}

namespace {
// A crosshair inside a view, inside a panel that fills the canvas. Tests call the pointer handlers
// themselves, so no hit testing is involved.
struct Aiming {
    TestWorld w;
    AimingGUI* aiming;
    Aiming() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        auto* canvas = w.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        auto* panel = w.scene().CreateObject("AimPanel", &canvas->transform());
        auto* rect = panel->AddComponent<RectTransform>();
        // Anchors at opposite corners with a zero sizeDelta make the panel exactly as large as its
        // parent, so its area is that of the whole canvas.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        auto* viewGo = w.scene().CreateObject("AimView", &panel->transform());
        viewGo->AddComponent<RectTransform>();
        auto* view = viewGo->AddComponent<View>();
        auto* aimGo = w.scene().CreateObject("Crosshair", &viewGo->transform());
        auto* aim = aimGo->AddComponent<RectTransform>();
        aim->anchoredPosition = {0, 100};  // 100 above the screen centre
        aiming = panel->AddComponent<AimingGUI>();
        // The references are set before the first frame, and the crosshair's offset of 100 is in
        // place before AimingGUI is added, as that is the position later aimings return to.
        aiming->_view = view;
        aiming->_aim = aim;
        aiming->_image = aimGo->AddComponent<Image>();
        w.Frame();
    }
    // Moves the mouse device and runs a frame. The PointerEventData the tests pass on is left
    // unfilled, so the handlers have to take the position from the device and this call must come
    // before them.
    void Pointer(Vec2 p) {
        InputDevices::Current().mouse.SetPosition(p);
        w.Frame();
    }
};
}  // namespace

TEST(AimingGUI, CrosshairFollowsTheDragKeepsItsOffsetAndStaysOnScreen) {
    Aiming a;
    const Vec3 start = a.aiming->ScreenPosition();
    EXPECT_NEAR(start.x, Screen::width() / 2.f, 1e-3f);
    PointerEventData e;
    a.Pointer({100, 100});
    // This press and drag come before Enable(), so the move by (100, 50) must leave the crosshair
    // exactly where it was.
    a.aiming->OnPointerDown(e);
    a.Pointer({200, 150});
    a.aiming->OnDrag(e);
    EXPECT_EQ(a.aiming->ScreenPosition(), start);  // aiming is off: no move
    a.aiming->Enable();
    // A new press takes (200, 150) as the grab point. The drag to (250, 170) then moves the
    // crosshair by the difference, (50, 20), instead of making it jump to the pointer.
    a.aiming->OnPointerDown(e);
    a.Pointer({250, 170});
    a.aiming->OnDrag(e);
    EXPECT_NEAR(a.aiming->ScreenPosition().x, start.x + 50, 1e-2f);
    EXPECT_NEAR(a.aiming->ScreenPosition().y, start.y + 20, 1e-2f);
    // Each axis is limited by itself: x stops at 0 and y at the screen height, however far outside
    // the pointer is.
    a.Pointer({-5000, 99999});
    a.aiming->OnDrag(e);
    EXPECT_NEAR(a.aiming->ScreenPosition().x, 0.f, 1e-2f);
    EXPECT_NEAR(a.aiming->ScreenPosition().y, static_cast<float>(Screen::height()), 1e-2f);
}

TEST(AimingGUI, EveryAimingStartsAtTheCreationPositionAndTheEndScreensHideIt) {
    Aiming a;
    ServiceLocator::Initialize();
    // The screen is registered under its interface, so other code can find it without knowing the
    // concrete type.
    a.aiming->Register();
    EXPECT_EQ(ServiceLocator::Current()->Get<IAimingGUI>(), a.aiming);
    const Vec3 start = a.aiming->ScreenPosition();
    PointerEventData e;
    a.aiming->Enable();
    a.aiming->OnPointerDown(e);
    // The drag takes the crosshair away from its start. Without the return to the creation
    // position, the second Enable() would show it where the last aiming left off.
    a.Pointer({400, 400});
    a.aiming->OnDrag(e);
    a.aiming->Disable();
    a.aiming->Enable();
    EXPECT_NEAR(glm::distance(a.aiming->ScreenPosition(), start), 0.f, 1e-2f);
    EXPECT_TRUE(a.aiming->_image->enabled());
    // The signal has to end the aiming itself as well as hide the image, so both are checked. No
    // frame is needed in between.
    Signal::Current()->Fire(FailGUIData{});
    EXPECT_FALSE(a.aiming->IsAiming());
    EXPECT_FALSE(a.aiming->_image->enabled());
}

// The target stays at z = 10 while the indicator moves, which gives distances of 10, 2 and 10. The
// minimum distance therefore has to lie between 2 and 10 for this test to hold.
TEST(DirectionIndicator, ArrowHidesWithinTheMinimumDistance) {
    TestWorld w;
    auto* target = w.scene().CreateObject("Zone");
    target->transform().SetPosition({0, 0, 10});
    auto* indicatorGo = w.scene().CreateObject("Indicator");
    auto* arrowGo = w.scene().CreateObject("Arrow", &indicatorGo->transform());
    auto* indicator = indicatorGo->AddComponent<DirectionIndicator>();
    indicator->_arrow = &arrowGo->transform();
    indicator->_arrowRenderer = arrowGo->AddComponent<SpriteRenderer>();
    w.Frame();
    indicator->Enable(&target->transform());
    w.Frame();
    EXPECT_TRUE(indicator->_arrowRenderer->enabled());
    // The target lies straight ahead on +z, so the arrow's forward vector must be close to (0, 0,
    // 1).
    EXPECT_NEAR(arrowGo->transform().forward().z, 1.f, 1e-4f);
    indicatorGo->transform().SetPosition({0, 0, 8});
    w.Frame();
    EXPECT_FALSE(indicator->_arrowRenderer->enabled());
    // Coming near hides the arrow without ending the indication: it returns on the next frame with
    // no second Enable().
    indicatorGo->transform().SetPosition({0, 0, 0});
    w.Frame();
    EXPECT_TRUE(indicator->_arrowRenderer->enabled());
    // Unlike the distance check, Disable() hides the arrow at once, without a frame.
    indicator->Disable();
    EXPECT_FALSE(indicator->_arrowRenderer->enabled());
}

#include "platform/ui/Image.h"
#include "train/FinishPoint.h"
#include "train/TrainController.h"
#include "ui/RouteProgressGUI.h"

// The train starts at z = 40 and the finish is at 140, so the route is 100 long. Progress is the
// distance covered since the start divided by that length.
TEST(RouteProgressGUI, FillsFromTheDrivesStartToTheFinishAndShowsOnlyFromTheDrive) {
    TestWorld w;
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    auto* bootstrap = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    auto* trainGo = w.scene().CreateObject("Train");
    trainGo->transform().SetPosition({0, 0, 40});
    trainGo->AddComponent<TrainController>();
    w.scene().CreateObject("FinishPoint")->AddComponent<FinishPoint>()->transform().SetPosition({0, 0, 140});
    auto* gui = w.scene().CreateObject("RouteProgress")->AddComponent<RouteProgressGUI>();
    gui->_view = w.scene().CreateObject("Bar", &gui->transform());
    gui->_fill = w.scene().CreateObject("Fill", &gui->_view->transform())->AddComponent<Image>();
    gui->_marker = w.scene().CreateObject("Train", &gui->_view->transform())->AddComponent<RectTransform>();
    gui->_barStart = 20.f;
    gui->_barWidth = 600.f;
    gui->_replaces = w.scene().CreateObject("LevelCaption");
    // Called once the train, the finish and the bar all exist, so each of them can be found.
    bootstrap->FindAllServices();
    w.Frame();
    EXPECT_FALSE(gui->_view->activeSelf());
    GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
    EXPECT_FALSE(gui->_view->activeSelf()) << "not at the station";
    EXPECT_TRUE(gui->_replaces->activeSelf());
    // The running state is stopped before the next one starts; the later changes in this test keep
    // the same order.
    GameStatesManager::Current()->StopState();

    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    EXPECT_TRUE(gui->_view->activeSelf());
    EXPECT_FALSE(gui->_replaces->activeSelf()) << "the bar takes the caption's place";
    // 25 of the 100 are covered, so the fill is 0.25 and the marker stands at 20 + 0.25 * 600 =
    // 170.
    trainGo->transform().SetPosition({0, 0, 65});
    w.Frame();
    EXPECT_FLOAT_EQ(gui->_fill->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(gui->_marker->anchoredPosition.x, 20.f + 150.f);
    // Unlimited, this would be (180 - 40) / 100 = 1.4; the progress is held at 1.
    trainGo->transform().SetPosition({0, 0, 180});  // past the finish
    w.Frame();
    EXPECT_FLOAT_EQ(gui->Progress(), 1.f);
    GameStatesManager::Current()->StopState();
    GameStatesManager::Current()->StartState(GameProgressionState::Win);
    EXPECT_TRUE(gui->_view->activeSelf()) << "stays full on the win screen";
}

#include "combat/HealthManager.h"
#include "support/SoundLog.h"
#include "ui/LowHealthWarning.h"

// The warning needs three things together: the Defence state, low health and a living player. The
// test takes them away one at a time.
TEST(LowHealthWarning, DuringTheDriveBelowAThirdOfHealthTheRimPulsesAndTheHeartbeatSounds) {
    TestWorld w;
    SoundLog sounds;
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    HealthManager* health = w.scene().CreateObject("Player")->AddComponent<HealthManager>();
    auto* warning = w.scene().CreateObject("LowHealth")->AddComponent<LowHealthWarning>();
    warning->_tint = w.scene().CreateObject("Tint", &warning->transform())->AddComponent<Image>();
    w.Frame();
    // Sets the full value too, so the damage below is measured against 100.
    health->SetHealth(100.f);
    w.Frame();
    EXPECT_FALSE(warning->IsShown());

    // Leaves 25 of 100, a quarter, which is low enough. The state alone holds the warning back
    // here, as the next check passes with the same health.
    health->TakeDamage(75.f, Vec3(0.f));
    w.Frame();
    EXPECT_FALSE(warning->IsShown()) << "not at the station";
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    w.Frame();
    EXPECT_TRUE(warning->IsShown());
    EXPECT_GT(warning->_tint->color.w, 0.f);
    // At 1.2 s a beat, 3 s hold about 2.5 beats. The bounds of 2 and 4 leave room for where the
    // first one falls, while a sound on each frame would go far beyond them.
    w.Seconds(3.f);
    // A beat about every 1.2 s, not one a frame.
    EXPECT_GE(sounds.Count("low_health"), 2);
    EXPECT_LE(sounds.Count("low_health"), 4);

    health->SetHealth(100.f);
    w.Frame();
    EXPECT_FALSE(warning->IsShown()) << "healed";
    // Damaged again to a quarter during the drive, so the warning can also come back after
    // healing. The Win state then has to hide it with the health still low.
    health->TakeDamage(75.f, Vec3(0.f));
    w.Frame();
    EXPECT_TRUE(warning->IsShown());
    GameStatesManager::Current()->StopState();
    GameStatesManager::Current()->StartState(GameProgressionState::Win);
    w.Frame();
    EXPECT_FALSE(warning->IsShown()) << "the win screen";
    // The last 25 points go, so the health is 0 when the drive starts again. Zero is below the
    // limit as well, but a dead player gets no warning.
    health->TakeDamage(25.f, Vec3(0.f));
    GameStatesManager::Current()->StopState();
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    w.Frame();
    EXPECT_FALSE(warning->IsShown()) << "dead";

    // Nearer death the rim is stronger at every point of the pulse.
    for (float t = 0.f; t < 1.f; t += 0.1f)
        EXPECT_GT(LowHealthWarning::Opacity(0.05f, t), LowHealthWarning::Opacity(0.25f, t)) << t;
    // At 0.3 of full health the rim starts its pulse fully transparent.
    EXPECT_EQ(LowHealthWarning::Opacity(0.3f, 0.f), 0.f);
}

#include "platform/ui/Text.h"
#include "ui/PlayerHealthGUI.h"

// One player goes through the rows in order, so the damage adds up: 120, then 90, then 0.5. A
// row's expected values depend on the rows before it.
TEST(PlayerHealthGUI, ShowsThePlayersHealthAtTheStationAndOnTheDriveOnly) {
    TestWorld w;
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    HealthManager* health = w.scene().CreateObject("Player")->AddComponent<HealthManager>();
    auto* gui = w.scene().CreateObject("PlayerHealth")->AddComponent<PlayerHealthGUI>();
    gui->_panel = w.scene().CreateObject("Panel", &gui->transform());
    gui->_fill = w.scene().CreateObject("Fill", &gui->_panel->transform())->AddComponent<Image>();
    gui->_text = w.scene().CreateObject("Value", &gui->_panel->transform())->AddComponent<Text>();
    w.Frame();
    health->SetHealth(120.f);
    auto* states = GameStatesManager::Current();
    // The text and fill are compared in rows where the panel is shown; in hidden rows they have no
    // effect.
    struct Step {
        GameProgressionState state;
        float damage;
        bool shown;
        const char* text;
        float fill;
    };
    const Step steps[] = {
        {GameProgressionState::Intro, 0.f, false, "", 1.f},
        {GameProgressionState::Upgrade, 0.f, true, "HP 120/120", 1.f},
        {GameProgressionState::Defence, 30.f, true, "HP 90/120", 0.75f},
        {GameProgressionState::Defence, 89.5f, true, "HP 1/120", 0.5f / 120.f},  // alive reads at least 1
        {GameProgressionState::Lose, 0.f, false, "HP 1/120", 0.5f / 120.f},
    };
    for (const Step& step : steps) {
        // Names the state and damage in a failure message, since all rows share the same checks.
        SCOPED_TRACE(testing::Message() << static_cast<int>(step.state) << " after " << step.damage);
        states->StopState();
        states->StartState(step.state);
        // The damage comes after the state has started, and the frame after it lets the panel
        // catch up. With 0.5 left the text is rounded up to 1, while the bar keeps the exact 0.5 /
        // 120, about 0.004.
        if (step.damage > 0.f) health->TakeDamage(step.damage, Vec3(0.f));
        w.Frame();
        EXPECT_EQ(gui->IsShown(), step.shown);
        if (!step.shown) continue;
        EXPECT_EQ(gui->_text->text, step.text);
        EXPECT_NEAR(gui->_fill->fillAmount, step.fill, 1e-4f);
    }
}

#include "combat/GlobalDamageableTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/camera/Camera.h"
#include "ui/ThreatArrowsGUI.h"

// Five enemies each stand for one rule: in view, out of view to the left, behind, too far away,
// and close to another one. Two arrows should remain.
TEST(ThreatArrowsGUI, OnFootOnTheDriveAnArrowAtTheEdgePointsAtEachZombieOutOfView) {
    TestWorld w;
    // A portrait size set before the canvas is built. It is global, so the end of the test sets
    // another size rather than leave this one to later tests.
    Screen::SetSize(540, 960);
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    auto* bootstrap = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    GameObject* volume = w.scene().CreateObject("Finder");
    auto* box = volume->AddComponent<BoxCollider>();
    // The cube reaches 150 from its centre on each axis, so it also holds the enemy 80 away. That
    // one gets no arrow because of the arrows' own range, not because the volume missed it.
    box->SetSize(Vec3(300.f));
    box->SetTrigger(true);
    volume->AddComponent<GlobalDamageableTrigger>();
    w.scene().CreateObject("Player");
    GameObject* eye = w.scene().CreateObject("MainCamera");
    eye->SetTag("MainCamera");
    // 12 up and 12 back, looking at the origin: the view slopes down at 45 degrees, and an enemy
    // at z = -30 is behind the camera.
    eye->transform().SetPosition({0.f, 12.f, -12.f});
    eye->transform().LookAt(Vec3(0.f));
    eye->AddComponent<Camera>();
    // Gives the enemy a collider, so the trigger volume has something to detect, and the Enemy
    // type. Its health is set later, after the services are found and a frame has run.
    auto enemy = [&](Vec3 at) {
        GameObject* go = w.scene().CreateObject("Zombie");
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = DamageableType::Enemy;
        return h;
    };
    HealthManager* onScreen = enemy({1.f, 0.f, 2.f});
    HealthManager* left = enemy({-25.f, 0.f, 0.f});
    HealthManager* behind = enemy({0.f, 0.f, -30.f});  // behind the camera: the arrow points down
    HealthManager* far = enemy({-80.f, 0.f, 0.f});     // beyond the range
    HealthManager* nextToLeft = enemy({-26.f, 0.f, 0.5f});  // one crowd with the left one: one arrow
    auto* aiming = w.scene().CreateObject("Aiming")->AddComponent<AimingGUI>();
    GameObject* canvasGo = w.scene().CreateObject("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<RectTransform>();
    GameObject* threats = w.scene().CreateObject("Threats", &canvasGo->transform());
    auto* threatsRect = threats->AddComponent<RectTransform>();
    threatsRect->anchorMin = {0, 0};
    threatsRect->anchorMax = {1, 1};
    threatsRect->sizeDelta = {0, 0};
    auto* gui = threats->AddComponent<ThreatArrowsGUI>();
    // Three arrows for two expected threats, so the count is not merely the size of the pool.
    for (int i = 0; i < 3; ++i) {
        GameObject* a = w.scene().CreateObject("Arrow", &gui->transform());
        a->AddComponent<RectTransform>();
        gui->_arrows.push_back(a->AddComponent<Image>());
    }
    bootstrap->FindAllServices();
    w.Frame();
    for (HealthManager* h : {onScreen, left, behind, far, nextToLeft}) h->SetHealth(10.f);
    // Several frames pass, so a count of 0 means that the state holds the arrows back and not that
    // they are late.
    w.Frames(3);
    EXPECT_EQ(gui->ShownCount(), 0) << "not at the station";

    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    w.Frame();
    ASSERT_EQ(gui->ShownCount(), 2) << "the two out of view within range";
    std::vector<std::string> sprites;
    // Active arrows are read in pool order, so the list also shows which threat was given the
    // first arrow.
    for (Image* a : gui->_arrows)
        if (a->gameObject()->activeSelf()) sprites.push_back(a->sprite);
    // From the player at the origin the left one is 25 away and the one behind 30. From the camera
    // it would be about 30.2 against 21.6, the other way round, so the order shows that the
    // player's position counts.
    EXPECT_EQ(sprites, (std::vector<std::string>{"edge_arrow_180", "edge_arrow_270"})) << "nearest first";
    const Vec2 leftEdge = gui->_arrows[0]->GetComponent<RectTransform>()->ScreenPivot();
    EXPECT_NEAR(leftEdge.x, gui->_edgeMargin, 1.f) << "on the left edge";

    left->TakeDamage(10.f, Vec3(0.f));  // killed: the arrow of its crowd stays for the other
    w.Frame();
    EXPECT_EQ(gui->ShownCount(), 2);
    // The left crowd is now empty, and the arrow for the enemy behind is the one that remains.
    nextToLeft->TakeDamage(10.f, Vec3(0.f));
    w.Frame();
    EXPECT_EQ(gui->ShownCount(), 1);
    // The Defence state goes on and the enemy still lives, so the aiming alone hides the arrow. It
    // comes back as soon as aiming ends.
    aiming->Enable();  // in the turret's seat the view is the gunner's
    w.Frame();
    EXPECT_EQ(gui->ShownCount(), 0);
    aiming->Disable();
    w.Frame();
    EXPECT_EQ(gui->ShownCount(), 1);
    Screen::SetSize(1080, 1920);
}
