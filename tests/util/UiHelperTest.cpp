// The pointer-over-UI test against the scene's UI tree.
#include <gtest/gtest.h>

#include "platform/input/InputDevices.h"
#include "platform/ui/Button.h"
#include "support/UiFixture.h"
#include "util/UiHelper.h"

TEST(UiHelper, IsOnUiOverAButtonButNotOverEmptyScreen) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene());
    UiFixture::Rect(w.scene(), "Buy", canvas, {0, 0}, {200, 100})->AddComponent<Button>();
    w.Load();
    UiFixture::Down(w, {540, 960});
    EXPECT_TRUE(UiHelper::IsOnUi());
    EXPECT_EQ(UiHelper::RaycastMouse().size(), 1u);
    EXPECT_EQ(UiHelper::RaycastMouse().front().gameObject->name(), "Buy");
    // The press is released before the next one, so the second Down starts a new press at the new
    // position.
    UiFixture::Up(w, {540, 960});
    UiFixture::Down(w, {30, 30});
    EXPECT_FALSE(UiHelper::IsOnUi());
    // Comparing addresses shows that both calls return the same list, so a caller should not keep
    // the reference and expect its contents to survive a later call.
    EXPECT_EQ(&UiHelper::RaycastMouse(), &UiHelper::RaycastMouse()) << "one shared list";
    UiFixture::Up(w, {30, 30});
}

// With no canvas in the scene, the query must still answer false.
TEST(UiHelper, ASceneWithoutUiHasNothingUnderThePointer) {
    TestWorld w;
    w.Frame();
    EXPECT_FALSE(UiHelper::IsOnUi());
}
