// Every button a finger presses is at least 48 dp both ways, in portrait, landscape and fullscreen: the
// screen buttons of every panel, and the 3D buy buttons at their size on screen where the player
// stands to buy; and the buy buttons' texts fit their faces.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameStatesManager.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "platform/content/ContentFiles.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "props/Button3D.h"
#include "scenes/LevelBuilder.h"
#include "support/LevelFiles.h"
#include "support/ScreenBox.h"
#include "support/TestWorld.h"
#include "support/TextWidth.h"

namespace {
struct Layout {
    int width, height;
};
const Layout kLayouts[] = {{540, 960}, {960, 540}, {1920, 1080}};

// The screen box of a 3D button's face as drawn: the corners of its look's box, projected.
ScreenBox FaceOnScreen(const Button3D& button, const Camera& camera) {
    ScreenBox box;
    const MeshRenderer* face = nullptr;
    for (const MeshRenderer* m : button.gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        if (m->gameObject()->activeInHierarchy()) face = m;
    if (!face) return box;
    const Transform& t = face->transform();
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f}) {
            const Vec3 corner = t.TransformPoint(Vec3(x, y, 0.f) * face->size);
            box.Add(Vec2(camera.WorldToScreenPoint(corner)));
        }
    return box;
}

// The buy buttons shown while the player stands in a purchase zone, after the camera has followed him.
std::vector<Button3D*> ShownAt(TestWorld& w, const char* zone) {
    Scene& s = w.scene();
    s.Find("Player")->transform().SetPosition(s.Find(zone)->transform().position() + Vec3(0.f, 0.5f, 0.f));
    w.Seconds(1.5f);
    std::vector<Button3D*> shown;
    for (Button3D* b : s.FindAll<Button3D>())
        if (b->IsActive() && b->transform().parent() == &s.Find(zone)->transform()) shown.push_back(b);
    return shown;
}
}  // namespace

TEST(TouchTargets, ScreenButtonsAreAtLeast48DpInEveryLayout) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("TotalFinishedScenes", 3);
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_3.json");
    w.Frame();
    const std::vector<Button*> buttons = w.scene().FindAll<Button>(true);
    ASSERT_GT(buttons.size(), 10u);
    for (const Layout& l : kLayouts) {
        Screen::SetSize(l.width, l.height);
        const float least = Screen::MinTouchTargetDp * Screen::PixelsPerDp();
        for (const Button* b : buttons) {
            const UiRect r = b->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GE(std::min(r.width, r.height), least - 0.5f)
                << l.width << "x" << l.height << ": " << b->gameObject()->Path() << " is " << r.width << "x" << r.height << " px";
            // Its caption fits it.
            const float scale = b->gameObject()->GetComponentInParent<Canvas>()->ScaleFactor();
            for (const Text* t : b->gameObject()->GetComponentsInChildren<Text>(true))
                EXPECT_LE(TextWidth::Of(t->text, t->fontSize * scale, t->bold), r.width)
                    << l.width << "x" << l.height << ": " << t->gameObject()->Path() << " \"" << t->text << "\"";
        }
    }
    Screen::SetSize(1080, 1920);
}

TEST(TouchTargets, BuyButtonsInTheWorldAreAtLeast48DpAndApartInEveryLayout) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(testing::Message() << l.width << "x" << l.height);
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        PlayerPrefs::SetInt("TotalFinishedScenes", 3);
        PlayerPrefs::SetInt("PlayerMoney", 5000);
        Screen::SetSize(l.width, l.height);
        TestWorld w;
        BuildLevel(w.scene(), "levels/level_3.json");
        w.Seconds(10);
        ASSERT_EQ(GameStatesManager::Current()->CurrentProgressionState(), GameProgressionState::Upgrade);
        const float least = Screen::MinTouchTargetDp * Screen::PixelsPerDp();
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        // A carriage's BUY, and the choice of three guns at the locomotive's weapon place.
        for (const char* zone : {"Station/PurchaseZones/Wagon_2", "Station/PurchaseZones/Container_Wagon_1"}) {
            SCOPED_TRACE(zone);
            const std::vector<Button3D*> shown = ShownAt(w, zone);
            ASSERT_FALSE(shown.empty());
            std::vector<ScreenBox> boxes;
            for (const Button3D* b : shown) {
                SCOPED_TRACE(b->gameObject()->name());
                const ScreenBox box = FaceOnScreen(*b, *camera);
                EXPECT_GE(box.size().x, least - 0.5f);
                EXPECT_GE(box.size().y, least - 0.5f);
                EXPECT_GE(box.min.x, 0.f);
                EXPECT_LE(box.max.x, static_cast<float>(l.width));
                EXPECT_LE(box.max.y, static_cast<float>(l.height));
                // A tap on the middle of the face meets the button's own target.
                RaycastHit hit;
                EXPECT_TRUE(b->GetComponent<Collider>()->Raycast(camera->ScreenPointToRay(Vec3(box.centre(), 0.f)), hit, 10000.f));
                for (const ScreenBox& other : boxes) EXPECT_FALSE(box.Overlaps(other)) << "faces overlap";
                boxes.push_back(box);
            }
        }
    }
    Screen::SetSize(1080, 1920);
}

// The name and the price (or the level a locked weapon waits for) fit the face of every buy button
// of every level, in the bold font world text is drawn in.
TEST(TouchTargets, BuyButtonTextsFitTheirFaces) {
    ASSERT_GT(TextWidth::Of("BUY", 0.4f, true), 0.f) << "the DejaVu fonts are installed";
    int checked = 0;
    for (const std::string& file : LevelFiles()) {
        SCOPED_TRACE(file);
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        TestWorld w;
        BuildLevel(w.scene(), file);
        for (const Button3D* b : w.scene().FindAll<Button3D>(true)) {
            std::vector<std::string> texts;
            for (const TextRenderer* t : b->gameObject()->GetComponentsInChildren<TextRenderer>(true)) {
                if (t->gameObject()->name() == "Denied") continue;  // above the face, on its own
                const float room = b->_faceSize.x * 0.94f;
                for (const std::string& text : {t->text, std::string("LEVEL 10")}) {
                    if (text != t->text && t != b->_cannotBuyNote) continue;
                    EXPECT_LE(TextWidth::Of(text, t->fontSize, true), room) << t->gameObject()->Path() << " \"" << text << "\"";
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 20);
}
