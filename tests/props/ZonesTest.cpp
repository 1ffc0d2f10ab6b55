/*
 * Exercises props that react to the player's place or to game progress, by moving boxes in a small
 * world and looking at what the props publish, call or move. Ground supplies the shared scene: a
 * player box, a soldier box that must be ignored, and a probe that records screen signals. Zone
 * tests place a trigger, move a box with Ground::Move and then check the results, because the
 * trigger events arrive while frames run. The remaining tests call their prop directly or through
 * scene actions and game states.
 */
#include <gtest/gtest.h>

#include "characters/player/PlayerController.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/EnablePlayerUpgradeGUI.h"
#include "core/signals/EnableUnitsShopGUI.h"
#include "platform/KeyValueStore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "props/DependenciesInteractable.h"
#include "props/GCPlayerTriggerEvent.h"
#include "props/GCPlayerZoneOverlap.h"
#include "props/PlayerUpgradeZone.h"
#include "props/SquareZone.h"
#include "props/TriggerZone.h"
#include "props/UnitsShopUpgradeZone.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"

namespace {
// Keeps the screen signals as text in one list, so a test can check their order across both kinds
// and not just their number.
struct ScreenProbe : Component, SubSignal {
    std::vector<std::string> got;
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &ScreenProbe::Player);
        h.On(this, &ScreenProbe::Shop);
    }
    void Player(const EnablePlayerUpgradeGUI& d) { got.push_back(d.Enable ? "player on" : "player off"); }
    void Shop(const EnableUnitsShopGUI& d) { got.push_back(d.Enable ? "shop on" : "shop off"); }
};

struct Counter : Component {
    int positive = 0, negative = 0;
    // Gives scene actions two named operations to call, so a test can count how often each side of
    // an action ran.
    bool Operation(std::string_view op, bool run) override {
        return Named(op, run, {{"Positive", [this] { ++positive; }}, {"Negative", [this] { ++negative; }}});
    }
};

// Zones along x; a player box and a soldier box that tests move about.
struct Ground {
    TestWorld w;
    GameObject* player;
    GameObject* soldier;
    ScreenProbe* probe;
    Ground() {
        // A fresh in-memory store goes in before the bootstrapper exists, so each Ground starts
        // without saved values from an earlier test.
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        probe = w.scene().CreateObject("Hud")->AddComponent<ScreenProbe>();
        player = Box("Player", {0, 0, -50}, {0.8f, 2, 0.8f}, false);
        // The controller is what sets the player apart from the soldier: their boxes have the same
        // size, and the soldier gets none.
        player->AddComponent<PlayerController>();
        soldier = Box("Soldier", {0, 0, -60}, {0.8f, 2, 0.8f}, false);
    }
    GameObject* Box(const char* name, Vec3 at, Vec3 size, bool trigger) {
        auto* go = w.scene().CreateObject(name);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return go;
    }
    void Move(GameObject* who, Vec3 at) {
        who->transform().SetPosition(at);
        // Setting the position alone reports nothing. The frames let physics notice the new
        // overlap and deliver enter or exit before the test goes on.
        w.Frames(2);
    }
};
}  // namespace

TEST(UpgradeZones, PlayerEnteringAndLeavingPublishesOneTrueAndOneFalse) {
    Ground g;
    g.Box("PlayerUpgradeZone", {0, 0, 0}, {3, 2, 3}, true)->AddComponent<PlayerUpgradeZone>();
    g.Box("UnitsShopUpgradeZone", {10, 0, 0}, {3, 2, 3}, true)->AddComponent<UnitsShopUpgradeZone>();
    g.w.Frame();
    g.Move(g.soldier, {0, 0, 0});  // others are ignored
    g.Move(g.soldier, {0, 0, -60});
    g.Move(g.player, {0, 0, 0});
    // The zones stand 10 apart and are 3 wide, so this one move leaves the first and enters the
    // second. The expected list wants the first zone's off before the second one's on.
    g.Move(g.player, {10, 0, 0});
    g.Move(g.player, {0, 0, -50});
    EXPECT_EQ(g.probe->got, (std::vector<std::string>{"player on", "player off", "shop on", "shop off"}));
}

TEST(TriggerZone, EnableShowsPriceAndIconAndReplacesCallbacks) {
    Ground g;
    auto* zoneGo = g.Box("Zone", {0, 0, 0}, {3, 2, 3}, true);
    auto* zone = zoneGo->AddComponent<TriggerZone>();
    zone->_icon = zoneGo->AddComponent<SpriteRenderer>();
    zone->_text = zoneGo->AddComponent<TextRenderer>();
    g.w.Frame();
    int first = 0, second = 0, exits = 0;
    zone->Enable("platform", 1500, [&] { ++first; }, {});
    // Enabling again without a Disable replaces price, icon and both callbacks, so the entry below
    // must raise second and leave first at 0.
    zone->Enable("wagon", 90, [&] { ++second; }, [&] { ++exits; });
    EXPECT_EQ(zone->_text->text, "90");
    EXPECT_EQ(zone->_icon->sprite, "wagon");
    g.Move(g.player, {0, 0, 0});
    // The soldier enters while the player is still inside, and this must not count as another
    // entry.
    g.Move(g.soldier, {0, 0, 0});
    g.Move(g.player, {0, 0, -50});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(exits, 1);
    zone->Disable();
    EXPECT_TRUE(zone->_icon->sprite.empty());
    g.Move(g.player, {0, 0, 0});  // an inactive zone reports nothing
    EXPECT_EQ(second, 1);
    zone->Enable("wagon", 1500, [&] { ++second; }, {});
    EXPECT_EQ(zone->_text->text, "1500");
    g.w.Frames(2);  // re-activated around the player: enters at the next physics step
    EXPECT_EQ(second, 2);
}

TEST(GCPlayerTriggerEvent, RemembersOnePlayerAndClearsOnAnyPlayerLeaving) {
    Ground g;
    auto* second = g.Box("Player2", {0, 0, -70}, {0.8f, 2, 0.8f}, false);
    auto* secondController = second->AddComponent<PlayerController>();
    auto* ev = g.Box("Seat", {0, 0, 0}, {3, 2, 3}, true)->AddComponent<GCPlayerTriggerEvent>();
    int enters = 0;
    std::vector<IPlayerBody*> exits;
    ev->OnPlayerEnter.Add([&](IPlayerBody*) { ++enters; });
    ev->OnPlayerExit.Add([&](IPlayerBody* p) { exits.push_back(p); });
    g.w.Frame();
    g.Move(g.player, {0, 0, 0});
    // A second player entering while one is remembered neither raises the event nor takes the
    // first one's place.
    g.Move(second, {0, 0, 0});
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(ev->Player(), g.player->GetComponent<IPlayerBody>());
    // The exit event carries the player who left, here the second one. The remembered player is
    // cleared as well, although the first still stands in the zone.
    g.Move(second, {0, 0, -70});
    EXPECT_EQ(exits, (std::vector<IPlayerBody*>{secondController}));
    EXPECT_EQ(ev->Player(), nullptr);
}

TEST(GCPlayerZoneOverlap, MovesThePlayerInsideTheBoxToTheTarget) {
    Ground g;
    auto* target = g.w.scene().CreateObject("Target");
    target->transform().SetPosition({5, 1, 5});
    auto* box = g.w.scene().CreateObject("Teleport")->AddComponent<GCPlayerZoneOverlap>();
    box->_size = {4, 4, 4};
    box->_targetPoint = &target->transform();
    g.w.Frame();
    // The check is made when Overlap is called. The player is at z = -50, far outside the box, and
    // must stay put.
    box->Overlap();
    EXPECT_EQ(g.player->transform().position(), Vec3(0, 0, -50));
    g.Move(g.player, {1, 0, 0});
    // The soldier is inside the box too, so the next call shows that it moves the player and
    // leaves other bodies where they are.
    g.Move(g.soldier, {0, 0, 1});
    box->Overlap();
    EXPECT_EQ(g.player->transform().position(), Vec3(5, 1, 5));
    EXPECT_EQ(g.soldier->transform().position(), Vec3(0, 0, 1));
}

TEST(SquareZone, RandomPointsStayInsideTheRectangle) {
    TestWorld w;
    auto* go = w.scene().CreateObject("Spawn");
    go->transform().SetPosition({0, 1, 50});
    auto* zone = go->AddComponent<SquareZone>();
    zone->_size = {10, 4};
    // The rectangle is centred on the object: 10 wide gives x from -5 to 5, 4 deep around z = 50
    // gives 48 to 52, and y is the object's own height. Many draws are made because the points are
    // random.
    for (int i = 0; i < 200; ++i) {
        const Vec3 p = zone->GetRandomPositionInside();
        ASSERT_GE(p.x, -5.f);
        ASSERT_LE(p.x, 5.f);
        ASSERT_EQ(p.y, 1.f);
        ASSERT_GE(p.z, 48.f);
        ASSERT_LE(p.z, 52.f);
    }
}

TEST(DependenciesInteractable, NegativeFirstThenPositiveWhenThePurchaseIsMade) {
    for (bool useSub : {true, false}) {
        // Each pass builds its own world and store, so the purchase made in the first pass does
        // not carry over into the second.
        Ground g;
        auto* counter = g.w.scene().CreateObject("Counter")->AddComponent<Counter>();
        auto* sw = g.w.scene().CreateObject("Switch")->AddComponent<DependenciesInteractable>();
        BoolSaveData wagon2;
        wagon2.WagonID = WagonID::Wagon_2;
        sw->_dependencies._dependencies = {wagon2};
        sw->_gamestate = GameProgressionState::Upgrade;
        sw->_useSub = useSub;
        sw->_positive.AddCall(counter, "Positive");
        sw->_negative.AddCall(counter, "Negative");
        g.w.Frame();
        // A state other than the configured one must run neither action.
        GameStatesManager::Current()->StartState(GameProgressionState::Intro);
        EXPECT_EQ(counter->negative, 0);
        GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
        // On reaching the configured state with the wagon not yet bought, the negative action
        // runs.
        EXPECT_EQ(counter->negative, 1);
        // Writing the flag stands in for a purchase. With _useSub the switch hears of it at once
        // and runs the positive action. Without it the later purchase has no effect here.
        SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
        EXPECT_EQ(counter->positive, useSub ? 1 : 0) << "useSub " << useSub;
    }
}

#include "platform/SceneAction.h"
#include "props/Bucket.h"
#include "util/View.h"

TEST(Bucket, SceneActionsShowAndHideItsView) {
    TestWorld w;
    GameObject* shown = w.scene().CreateObject("Crate");
    shown->SetActive(false);
    auto* view = shown->AddComponent<View>();
    auto* bucket = w.scene().CreateObject("Bucket")->AddComponent<Bucket>();
    bucket->_view = view;
    auto* empty = w.scene().CreateObject("EmptyBucket")->AddComponent<Bucket>();
    w.Load();
    SceneAction show, hide;
    show.AddCall(bucket, "Enable");
    show.AddCall(empty, "Enable");  // no view: nothing happens, nothing fails
    hide.AddCall(bucket, "Disable");
    show.Invoke();
    EXPECT_TRUE(shown->activeSelf());
    hide.Invoke();
    EXPECT_FALSE(shown->activeSelf());
    // An operation name the bucket does not know is answered with false, and the check below wants
    // no error logged for it or for the empty bucket.
    EXPECT_FALSE(bucket->InvokeOperation("Open"));
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}
