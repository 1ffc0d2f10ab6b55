/*
 * Checks a bridge that slides between two local positions and a pair of gates that swing open once
 * the defence phase starts. Base builds both in a TestWorld with an in-memory store and runs one
 * frame. The tests then call the bridge directly, or start phases through GameStatesManager for
 * the gates, let simulated seconds pass and compare the poses.
 */
#include <gtest/gtest.h>

#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "platform/KeyValueStore.h"
#include "support/TestWorld.h"
#include "train/BaseBridge.h"
#include "train/BaseGates.h"

namespace {
struct Base {
    TestWorld w;
    BaseBridge* bridge;
    BaseGates* gates;
    GameObject* left;
    GameObject* right;
    Base() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        auto* bridgeGo = w.scene().CreateObject("Bridge");
        bridgeGo->transform().SetLocalPosition({2.6f, 1.35f, 2.f});
        bridge = bridgeGo->AddComponent<BaseBridge>();
        auto* gateGo = w.scene().CreateObject("Gates");
        left = w.scene().CreateObject("Left", &gateGo->transform());
        right = w.scene().CreateObject("Right", &gateGo->transform());
        gates = gateGo->AddComponent<BaseGates>();
        // Half a second of waiting plus one of swinging: the gates should stand open 1.5 s after
        // the defence starts.
        gates->_delay = 0.5f;
        gates->_time = 1.f;
        gates->_left = &left->transform();
        gates->_right = &right->transform();
        gates->_targetLeftRotation = {0, -100, 0};
        gates->_targetRightRotation = {0, 100, 0};
        w.Frame();
    }
    Vec3 BridgeAt() const { return bridge->transform().localPosition(); }
};

// Heading in degrees from the forward vector: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Yaw(const GameObject* go) {
    const Vec3 f = go->transform().forward();
    return std::atan2(f.x, f.z) * Math::Rad2Deg;
}
}  // namespace

TEST(BaseBridge, OpensInOneSecondAndCloseReversesFromWhereItStands) {
    Base b;
    b.bridge->Open();
    b.w.Seconds(1.1f);
    EXPECT_NEAR(glm::distance(b.BridgeAt(), b.bridge->_finalLocalPosition), 0.f, 1e-4f);
    b.bridge->Close();
    b.w.Seconds(0.2f);
    const Vec3 halfway = b.BridgeAt();
    EXPECT_GT(glm::distance(halfway, Vec3(2.6f, 1.35f, 2.f)), 0.1f);
    // Only 0.2 s of closing leaves a short way back, yet the move takes its full second: not there
    // at 0.5 s, there at 1.1 s.
    b.bridge->Open();
    b.w.Seconds(0.5f);
    EXPECT_GT(glm::distance(b.BridgeAt(), b.bridge->_finalLocalPosition), 1e-3f);  // a full second again
    b.w.Seconds(0.6f);
    EXPECT_NEAR(glm::distance(b.BridgeAt(), b.bridge->_finalLocalPosition), 0.f, 1e-4f);
}

TEST(BaseBridge, FrozenBridgeIgnoresCallsAndKeepsItsRunningMove) {
    Base b;
    b.bridge->Open();
    b.w.Seconds(0.3f);
    b.bridge->Freeze = true;
    // Freeze drops this call but leaves the running Open alone, so 1.3 s after it began the bridge
    // is fully open.
    b.bridge->Close();
    b.w.Seconds(1.f);
    EXPECT_NEAR(glm::distance(b.BridgeAt(), b.bridge->_finalLocalPosition), 0.f, 1e-4f);
}

TEST(BaseGates, SwingOpenAfterTheDelayWhenTheDefenceStarts) {
    Base b;
    GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
    b.w.Seconds(2.f);
    EXPECT_NEAR(Yaw(b.left), 0.f, 1e-3f);
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    b.w.Seconds(0.4f);
    EXPECT_NEAR(Yaw(b.left), 0.f, 1e-3f);
    // 0.4 s was still inside the delay; 1.7 s in total is past the end of the swing at 1.5 s.
    b.w.Seconds(1.3f);
    EXPECT_NEAR(Yaw(b.left), -100.f, 0.5f);
    EXPECT_NEAR(Yaw(b.right), 100.f, 0.5f);
    GameStatesManager::Current()->StopState();
    b.w.Seconds(1.f);
    EXPECT_NEAR(Yaw(b.left), -100.f, 0.5f);  // never close again
}
