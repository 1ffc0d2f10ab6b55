// The HUD line under the money while the player shops: how many offers on the station the money
// covers, or how much more the cheapest needs; gone once the train leaves.
#include <gtest/gtest.h>

#include "core/GameStatesManager.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "save/PlayerMoney.h"
#include "scenes/LevelBuilder.h"
#include "support/TestWorld.h"
#include "ui/ShopHintGUI.h"

namespace {
struct Shopping {
    Shopping(int money) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        PlayerPrefs::SetInt("TotalFinishedScenes", 3);  // past the tutorials
        PlayerPrefs::SetInt("PlayerMoney", money);
        BuildLevel(w.scene(), "levels/level_3.json");
        w.Seconds(10);  // the intro ends; the upgrade phase runs
        hint = w.scene().FindFirst<ShopHintGUI>();
    }
    std::string Line() {
        w.Seconds(0.5f);
        GameObject* view = w.scene().Find("HUD/Money/ShopHint");
        if (!view || !view->activeInHierarchy()) return "(hidden)";
        return hint->_label->text;
    }
    TestWorld w;
    ShopHintGUI* hint = nullptr;
};
}  // namespace

TEST(ShopHint, CountsTheOffersTheMoneyCoversAndWhatTheNextNeeds) {
    Shopping broke(0);
    ASSERT_EQ(GameStatesManager::Current()->CurrentProgressionState(), GameProgressionState::Upgrade);
    ASSERT_NE(broke.hint, nullptr);
    const ShopHintGUI::Offers none = broke.hint->Count();
    EXPECT_EQ(none.affordable, 0);
    ASSERT_GT(none.cheapestOutOfReach, 0);
    EXPECT_EQ(broke.Line(), "SAVE " + std::to_string(none.cheapestOutOfReach) + " FOR THE NEXT");

    // Money for the cheapest offer alone, then for everything on sale.
    PlayerMoney().SaveValue(none.cheapestOutOfReach);
    EXPECT_EQ(broke.hint->Count().affordable, 1);
    EXPECT_EQ(broke.Line(), "YOU CAN BUY 1");
    PlayerMoney().SaveValue(1000000);
    const int all = broke.hint->Count().affordable;
    EXPECT_GT(all, 1);
    EXPECT_EQ(broke.Line(), "YOU CAN BUY " + std::to_string(all));

    GameStatesManager::Current()->StopState();
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    EXPECT_EQ(broke.Line(), "(hidden)") << "the drive shows no shop line";
}
