/*
 * Plays the purchase of a carriage and the offer of the start button through whole game frames,
 * from the player's position and input to money, views, sounds and save flags. Station builds the
 * scene, the save store and the components in its constructor; a test then starts a phase, places
 * the player in a zone and presses something. WalkTo and TapAt step frames themselves, because
 * zones and buttons react while the world runs, whereas the effects of a phase change are checked
 * at once. The start zone has no screen here: StartButtonProbe receives its signals and keeps them
 * for the checks. Store, input devices and managers are reached through global accessors, so each
 * Station installs a new store before anything reads it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "characters/player/PlayerController.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/StartTrainButtonData.h"
#include "platform/KeyValueStore.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputDevices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "props/Button3D.h"
#include "props/Hologram.h"
#include "props/TriggerZone.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "support/SoundLog.h"
#include "support/TestWorld.h"
#include "train/StartTrainTriggerZone.h"
#include "train/TrainPlatform.h"
#include "train/TrainWagon.h"
#include "util/View.h"

namespace {
// Takes the place of the start panel. Keeping the whole history lets a test tell "no signal came"
// (an empty list) from "a hide signal came" (a false entry). Only the latest action is kept, so a
// hide signal with an empty OnClick also clears click.
struct StartButtonProbe : Component, SubSignal {
    std::vector<bool> shown;
    std::function<void()> click;
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &StartButtonProbe::On); }
    void On(const StartTrainButtonData& d) {
        shown.push_back(d.Enable);
        click = d.OnClick;
    }
};

// A station with the purchase zone of carriage 2 at x = 10 and of one of its platforms at x = 20, a
// start zone at x = 30, a player box that a test moves between them, and a camera looking at the
// carriage's buy button from 10 units behind it.
struct Station {
    // Declared first, so it exists before the constructor body fills the scene and outlives the
    // other members. The raw pointers below lead to objects created in its scene, and Station
    // deletes none of them.
    TestWorld w;
    GameObject* player;
    TrainWagon* wagon;
    TrainPlatform* platform;
    GameObject* wagonBody;
    GameObject* platformBody;
    GameObject* buttonGo;
    Button3D* button;
    Hologram* hologram;
    TriggerZone* wagonZone;
    TriggerZone* platformZone;
    StartButtonProbe* startProbe;
    Camera* camera;

    // The position is set after the object has its parent and through SetPosition, so callers give
    // world coordinates, for the buy button as for the zones.
    GameObject* Box(const char* name, Vec3 at, Vec3 size, bool trigger, Transform* parent = nullptr) {
        auto* go = w.scene().CreateObject(name, parent);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return go;
    }
    // The object is switched off before the View is added, so the view is hidden from its first
    // moment and a later IsActive can only come from the code under test.
    View* HiddenView(const char* name, Transform* parent = nullptr) {
        auto* go = w.scene().CreateObject(name, parent);
        go->SetActive(false);
        return go->AddComponent<View>();
    }
    // The zone starts switched off, so a test that finds it active knows that the purchase logic
    // opened it. Zones are 3 wide and stand 10 apart, so the player is never in two of them at
    // once.
    TriggerZone* Zone(const char* name, float x) {
        auto* go = Box(name, {x, 0, 0}, {3, 2, 3}, true);
        go->SetActive(false);
        auto* zone = go->AddComponent<TriggerZone>();
        zone->_icon = w.scene().CreateObject("Icon", &go->transform())->AddComponent<SpriteRenderer>();
        zone->_text = w.scene().CreateObject("Price", &go->transform())->AddComponent<TextRenderer>();
        return zone;
    }

    // The order matters: the store is installed and filled before the bootstrapper and the
    // purchasables exist, so they find the balance and the bought flag at their first read.
    // wagon2Bought writes the same key that a purchase in the first test is checked by.
    explicit Station(int money, bool wagon2Bought = false) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        PlayerPrefs::SetInt("PlayerMoney", money);
        if (wagon2Bought) PlayerPrefs::SetInt("Wagon_Bought_Wagon_2", 1);
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        auto* camGo = w.scene().CreateObject("Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({10, 1, -10});
        camera = camGo->AddComponent<Camera>();

        player = Box("Player", {0, 0, 0}, {0.8f, 2, 0.8f}, false);
        player->AddComponent<PlayerController>();

        wagonZone = Zone("Zone_Wagon_2", 10);
        platformZone = Zone("Zone_Wagon_2_FR", 20);
        // The button is 1 wide around x = 10, so a tap aimed at x = 12 passes beside it and one
        // aimed at its centre hits.
        buttonGo = Box("BuyButton", {10, 1, 0}, {1, 1, 0.2f}, true);
        button = buttonGo->AddComponent<Button3D>();
        button->_canBeBoughtView = HiddenView("CanBuy", &buttonGo->transform());
        button->_cannotBeBoughtView = HiddenView("CannotBuy", &buttonGo->transform());
        button->_deniedView = HiddenView("Denied", &buttonGo->transform());
        auto* holoGo = w.scene().CreateObject("Hologram_Wagon_2");
        hologram = holoGo->AddComponent<Hologram>();
        hologram->_view = HiddenView("Preview", &holoGo->transform());

        // The body starts shown on purpose: an unbought carriage must be hidden by the purchase
        // component itself. That component sits on a separate object, so switching the body off
        // does not switch off the logic that has to bring it back.
        auto* wagonGo = w.scene().CreateObject("Wagon_2");
        auto* bodyView = wagonGo->AddComponent<View>();  // shown body
        wagonBody = wagonGo;
        wagon = w.scene().CreateObject("Wagon_2_Purchase")->AddComponent<TrainWagon>();
        wagon->_purchasableData.WagonID = WagonID::Wagon_2;
        wagon->_purchasableData.Price = 150;
        wagon->_purchasableData.Icon = "wagon";
        // Left at its defaults, while the platform's flag further down names carriage 2. This
        // dependency is met by the save value set at the end of the constructor.
        BoolSaveData wagon1;
        wagon->_purchasableData._dependencies._dependencies = {wagon1};
        wagon->_wagonView = bodyView;
        wagon->_triggerZone = wagonZone;
        wagon->_button3D = button;
        wagon->_wagonHologram = hologram;

        platformBody = w.scene().CreateObject("Platform_Wagon_2_FR");
        platform = w.scene().CreateObject("Platform_Purchase")->AddComponent<TrainPlatform>();
        platform->_purchasableData.SavableName = SavableName::Platform_Bought;
        platform->_purchasableData.PlatformID = PlatformID::Wagon_2_FR;
        platform->_purchasableData.Price = 120;
        // Ties the platform to carriage 2, so its zone stays closed in the upgrade phase until
        // that carriage is bought, even with enough money for its price of 120.
        BoolSaveData wagon2Flag;
        wagon2Flag.WagonID = WagonID::Wagon_2;
        platform->_purchasableData._dependencies._dependencies = {wagon2Flag};
        platform->_platformView = platformBody->AddComponent<View>();
        platform->_triggerZone = platformZone;

        auto* startGo = Box("StartZone", {30, 0, 0}, {3, 2, 3}, true);
        auto* start = startGo->AddComponent<StartTrainTriggerZone>();
        start->_view = HiddenView("StartMarking", &startGo->transform());
        startProbe = w.scene().CreateObject("Hud")->AddComponent<StartButtonProbe>();

        // Carriage 1 counts as bought before the first frame runs, so for carriage 2 only the
        // phase and the money are left to decide. The two frames then let the components start and
        // settle the first visibility of the bodies.
        SaveManager::Current().SetValue("Wagon_Bought_Wagon_1", 1, SaveMode::Instant);
        w.Frames(2);
    }
    void Phase(GameProgressionState s) { GameStatesManager::Current()->StartState(s); }
    void StopPhase() { GameStatesManager::Current()->StopState(); }
    // Places the player at once instead of walking, so zones in between are not touched: going
    // from 0 to 30 enters neither 10 nor 20. The frames after it give the zones time to notice
    // both the leaving and the entering.
    void WalkTo(float x) {
        player->transform().SetPosition({x, 0, 0});
        w.Frames(3);
    }
    // Aims by projecting the world point through the station's camera, so tests name places in the
    // scene and not pixels. The button is held for one full frame, so the press is seen before the
    // release; the two frames after it let the result settle.
    void TapAt(Vec3 world) {
        const Vec3 s = camera->WorldToScreenPoint(world);
        auto& in = InputDevices::Current();
        in.mouse.SetPosition({s.x, s.y});
        in.mouse.SetButton(MouseButton::Left, true);
        w.Frame();
        in.mouse.SetButton(MouseButton::Left, false);
        w.Frames(2);
    }
    // Reads through a new PlayerMoney each time. Such objects share the saved balance, so a value
    // written through another one shows here too.
    int Money() const { return PlayerMoney().GetValue(); }
};
}  // namespace

// Follows one purchase from the closed zone to the next zone it opens: 300 less the price of 150
// leaves 150. The platform's zone must open within the same phase, with no second phase start to
// wake it.
TEST(TrainWagon, BuyingAtTheZoneShowsTheCarriageAndOpensItsPlatformsZone) {
    Station s(300);
    SoundLog sounds;
    EXPECT_FALSE(s.wagonBody->activeSelf());
    EXPECT_FALSE(s.wagonZone->gameObject()->activeSelf());  // not before the upgrade phase
    EXPECT_FALSE(s.platformZone->gameObject()->activeSelf());
    s.Phase(GameProgressionState::Upgrade);
    EXPECT_TRUE(s.wagonZone->gameObject()->activeSelf());
    EXPECT_EQ(s.wagonZone->_text->text, "150");
    EXPECT_EQ(s.wagonZone->_icon->sprite, "wagon");
    EXPECT_FALSE(s.platformZone->gameObject()->activeSelf());  // its carriage is not bought

    s.WalkTo(10);
    EXPECT_TRUE(s.button->IsActive());
    EXPECT_TRUE(s.button->_canBeBoughtView->IsActive());
    EXPECT_TRUE(s.hologram->IsActive());
    s.TapAt({12, 1, 0});  // beside the button: nothing
    EXPECT_EQ(s.Money(), 300);
    EXPECT_EQ(sounds.Count("purchase"), 0) << "a tap beside the button is no purchase";
    s.TapAt({10, 1, 0});
    EXPECT_EQ(s.Money(), 150);
    EXPECT_EQ(sounds.Count("purchase"), 1);
    EXPECT_FALSE(s.button->_deniedView->IsActive());
    EXPECT_TRUE(s.wagonBody->activeSelf());
    EXPECT_FALSE(s.button->IsActive());
    EXPECT_FALSE(s.hologram->IsActive());
    EXPECT_FALSE(s.wagonZone->gameObject()->activeSelf());
    EXPECT_EQ(SaveManager::Current().GetValue("Wagon_Bought_Wagon_2", SaveMode::Temporary), 1);
    EXPECT_TRUE(s.platformZone->gameObject()->activeSelf());  // woken by the purchase, same phase
    EXPECT_EQ(s.platformZone->_text->text, "120");
}

// Each device first presses where no button is shown, which must neither buy nor be remembered for
// later. The second press is held for three frames: 400 - 150 = 250 proves one purchase, as a
// repeat on each held frame would take more.
TEST(TrainWagon, SpaceOrAGamepadsAPressesTheBuyButtonOnScreenOnce) {
    struct Case { const char* what; std::function<void(InputDevices&, bool)> press; };
    const Case cases[] = {
        {"space", [](InputDevices& in, bool down) { in.keyboard.SetKey(Key::Space, down); }},
        {"gamepad A", [](InputDevices& in, bool down) { in.gamepad.SetButton(GamepadButton::South, down); }},
    };
    for (const Case& c : cases) {
        // A new station for each device, so the second case starts again with 400 and an unbought
        // carriage.
        Station s(400);
        s.Phase(GameProgressionState::Upgrade);
        auto& in = InputDevices::Current();
        c.press(in, true);  // away from the zone: no button shown, nothing bought
        s.w.Frame();
        c.press(in, false);
        s.WalkTo(10);
        EXPECT_EQ(s.Money(), 400) << c.what;
        c.press(in, true);
        s.w.Frames(3);
        c.press(in, false);
        s.w.Frame();
        EXPECT_EQ(s.Money(), 250) << c.what;
        EXPECT_TRUE(s.wagonBody->activeSelf()) << c.what;
    }
}

// With 100 against a price of 150 the button still appears, but refuses. The refusal is a timed
// reaction of its own (sound, message and shake) that must leave the button usable.
TEST(TrainWagon, TooLittleMoneyShowsTheCannotBuyLookAndATapBuysNothingButSaysWhy) {
    Station s(100);
    SoundLog sounds;
    s.Phase(GameProgressionState::Upgrade);
    s.WalkTo(10);
    EXPECT_TRUE(s.button->_cannotBeBoughtView->IsActive());
    EXPECT_FALSE(s.button->_canBeBoughtView->IsActive());
    PlayerMoney().SaveValue(500);  // money gained while standing in the zone changes nothing
    // The rest position is taken before the tap, as the shake starts with it. The later comparison
    // is exact, so the shake has to restore the position and not merely fade out near it.
    Transform& look = s.button->_cannotBeBoughtView->transform();
    const Vec3 rest = look.localPosition();
    s.TapAt({10, 1, 0});
    EXPECT_EQ(s.Money(), 500);
    EXPECT_FALSE(s.wagonBody->activeSelf());
    EXPECT_EQ(sounds.Count("ui_denied"), 1);
    EXPECT_EQ(sounds.Count("purchase"), 0);
    EXPECT_TRUE(s.button->_deniedView->IsActive()) << "NOT ENOUGH MONEY shows";
    EXPECT_NE(look.localPosition(), rest) << "the look shakes";
    // Waits a little past the message's full time, so the check does not depend on which frame
    // ends it.
    s.w.Seconds(Button3D::DeniedSeconds + 0.1f);
    EXPECT_FALSE(s.button->_deniedView->IsActive());
    EXPECT_EQ(look.localPosition(), rest) << "the shake ends where it began";
    s.TapAt({10, 1, 0});  // the button still answers
    EXPECT_EQ(sounds.Count("ui_denied"), 2);
    s.WalkTo(0);
    EXPECT_FALSE(s.button->IsActive());
    EXPECT_FALSE(s.hologram->IsActive());
    // The look is chosen on entering the zone. The 500 saved earlier had no effect while the
    // player stood there, but a new entry compares it with 150 and offers the purchase.
    s.WalkTo(10);
    EXPECT_TRUE(s.button->_canBeBoughtView->IsActive());
}

// The flag is in the store before the components start, so no purchase event happens here. The
// platform must find its dependency met from the saved value alone when the phase begins.
TEST(TrainWagon, AlreadyBoughtShowsAtTheFirstFrameAndNeverOpensAZone) {
    Station s(300, true);
    EXPECT_TRUE(s.wagonBody->activeSelf());
    s.Phase(GameProgressionState::Upgrade);
    EXPECT_FALSE(s.wagonZone->gameObject()->activeSelf());
    EXPECT_TRUE(s.platformZone->gameObject()->activeSelf());
}

TEST(TrainWagon, EndOfUpgradeClosesTheCarriageZoneWithItsPreview) {
    Station s(300);
    s.Phase(GameProgressionState::Upgrade);
    s.WalkTo(10);
    // The player is still standing in the zone, so no leaving event can do the closing: the end of
    // the phase has to take the button and the hologram away as well.
    s.StopPhase();
    EXPECT_FALSE(s.wagonZone->gameObject()->activeSelf());
    EXPECT_FALSE(s.button->IsActive());
    EXPECT_FALSE(s.hologram->IsActive());
}

TEST(StartTrainTriggerZone, OffersTheButtonOnlyDuringUpgradeAndAlwaysHidesItOnLeaving) {
    Station s(0);
    s.WalkTo(30);  // before the upgrade phase: no button
    EXPECT_TRUE(s.startProbe->shown.empty());
    s.WalkTo(0);
    // Leaving sends a hide signal even though nothing had been offered, so exactly one false is
    // expected and not an empty list.
    EXPECT_EQ(s.startProbe->shown, (std::vector<bool>{false}));
    s.Phase(GameProgressionState::Upgrade);
    s.WalkTo(30);
    EXPECT_EQ(s.startProbe->shown.back(), true);
    ASSERT_TRUE(s.startProbe->click);
    // The player stays inside. The end of the phase must withdraw the offer by itself and clear
    // its action, or the button could still start the train.
    s.StopPhase();
    EXPECT_EQ(s.startProbe->shown.back(), false);
    EXPECT_FALSE(s.startProbe->click);
}

// The entry happens before the phase and is not repeated, so the zone has to remember who is
// inside and make the offer when the phase starts. The list must hold exactly one true: no early
// hide and no double offer.
TEST(StartTrainTriggerZone, APlayerAlreadyInsideWhenTheUpgradePhaseBeginsIsOfferedTheButton) {
    Station s(0);
    s.WalkTo(30);  // the train rolled in under the player during the intro
    EXPECT_TRUE(s.startProbe->shown.empty());
    s.Phase(GameProgressionState::Upgrade);
    EXPECT_EQ(s.startProbe->shown, (std::vector<bool>{true}));
    ASSERT_TRUE(s.startProbe->click);
    s.WalkTo(0);
    EXPECT_EQ(s.startProbe->shown.back(), false);
}
