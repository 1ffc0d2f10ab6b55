// The pop of a bought body: it grows past its own size and settles back exactly, sparkles burst,
// and a pop cut short leaves the size as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/particles/ParticleSystem.h"
#include "props/PurchasePop.h"
#include "support/TestWorld.h"

namespace {
struct Body {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("Wagon_2");
    PurchasePop* pop = go->AddComponent<PurchasePop>();
    ParticleSystem* sparkle = w.scene().CreateObject("Sparkle", &go->transform())->AddComponent<ParticleSystem>();
    Body() {
        go->transform().SetLocalScale(Vec3(2.f));  // a body with a size of its own
        sparkle->startLifetime = {5.f, 5.f};
        pop->_sparkle = sparkle;
        w.Frame();
    }
};
}  // namespace

TEST(PurchasePop, GrowsPastItsSizeAndSettlesBackExactly) {
    Body b;
    b.pop->Play();
    EXPECT_EQ(b.sparkle->particleCount(), b.pop->_sparkleCount);
    b.w.Frame();
    float smallest = b.go->transform().localScale().x, largest = smallest;
    for (int i = 0; i < 40; ++i) {
        b.w.Frame();
        smallest = std::min(smallest, b.go->transform().localScale().x);
        largest = std::max(largest, b.go->transform().localScale().x);
    }
    EXPECT_LT(smallest, 2.f * 0.7f) << "starts small";
    EXPECT_GT(largest, 2.f * 1.08f) << "overshoots";
    EXPECT_EQ(b.go->transform().localScale(), Vec3(2.f));
    EXPECT_FLOAT_EQ(PurchasePop::ScaleAt(0.f), PurchasePop::StartScale);
    EXPECT_FLOAT_EQ(PurchasePop::ScaleAt(PurchasePop::Seconds), 1.f);
}

TEST(PurchasePop, APopCutShortOrPlayedAgainKeepsTheOwnSize) {
    Body b;
    b.pop->Play();
    b.w.Frames(3);
    b.pop->Play();  // again mid-pop: the size to settle at is still the own one
    b.w.Frames(3);
    b.go->SetActive(false);
    EXPECT_EQ(b.go->transform().localScale(), Vec3(2.f));
    b.go->SetActive(true);
    b.pop->Play();
    b.w.Seconds(PurchasePop::Seconds + 0.1f);
    EXPECT_EQ(b.go->transform().localScale(), Vec3(2.f));
}
