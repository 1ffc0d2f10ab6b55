/*
 * Checks two small UI helpers on objects in a TestWorld. A View keeps its own record of being
 * shown or hidden, taken from the object when the world loads, and touches the object only when a
 * request differs from that record. The tests therefore compare the record with the object's real
 * state, also where the two disagree. ButtonGUI is tested with taps on the screen: Show activates
 * the button and sets its action, and Hide undoes both.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/UiFixture.h"
#include "ui/ButtonGUI.h"
#include "util/View.h"

namespace {
// Counts how often its object was switched on.
struct ActivationProbe : Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};
}  // namespace

TEST(ViewTest, EnableAndDisableSwitchOnlyOnChange) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("View");
    auto* view = go->AddComponent<View>();
    auto* probe = go->AddComponent<ActivationProbe>();
    w.Load();
    EXPECT_TRUE(view->IsActive());
    view->Enable();
    // The single activation comes from loading; Enable on a view that is already shown adds none.
    // After the Disable below, only the first of the two Enable calls counts, giving 2.
    EXPECT_EQ(probe->enables, 1);
    view->Disable();
    EXPECT_FALSE(go->activeSelf());
    view->Enable();
    view->Enable();
    EXPECT_EQ(probe->enables, 2);
    EXPECT_TRUE(go->activeSelf());
}

TEST(ViewTest, StaleRecordWinsOverTheObject) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("View");
    auto* view = go->AddComponent<View>();
    w.Load();
    view->Disable();
    go->SetActive(true);  // switched by other means
    view->Disable();      // the view counts itself hidden already
    EXPECT_TRUE(go->activeSelf());
    // The record still says hidden, so this request is a change and brings the record and the
    // object back in line.
    view->SetActive(true);
    EXPECT_TRUE(view->IsActive());
}

TEST(ViewTest, ViewOfAnInactiveObjectStartsHidden) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("View");
    auto* view = go->AddComponent<View>();
    // Switched off before loading, so the view has to take its first record from the object
    // instead of assuming it is shown.
    go->SetActive(false);
    w.Load();
    EXPECT_FALSE(view->IsActive());
    view->Enable();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(view->IsActive());
}

TEST(ButtonGUITest, ShowHideAndClickThroughTheScreen) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* go = UiFixture::Rect(w.scene(), "Interact", canvas, {0, 0}, {200, 200});
    go->AddComponent<Button>();
    GameObject* icon = UiFixture::Rect(w.scene(), "Icon", go, {0, 0}, {100, 100});
    auto* gui = go->AddComponent<ButtonGUI>();
    gui->_icon = icon->GetComponent<Image>();
    go->SetActive(false);
    w.Load();

    int first = 0, second = 0;
    gui->Show("gatling", [&] { ++first; });
    EXPECT_EQ(icon->GetComponent<Image>()->sprite, "gatling");
    // The middle of the 1000 by 1000 canvas, where the button lies. The button was loaded
    // inactive, so the tap can arrive only because Show activated it.
    UiFixture::Tap(w, {500, 500});
    EXPECT_EQ(first, 1);

    gui->Show([&] { ++second; });  // replaces the action; the icon stays
    UiFixture::Tap(w, {500, 500});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(icon->GetComponent<Image>()->sprite, "gatling");

    gui->Hide();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(gui->HasAction());
    gui->OnClick();  // no action: nothing happens
    UiFixture::Tap(w, {500, 500});
    EXPECT_EQ(second, 1);
}
