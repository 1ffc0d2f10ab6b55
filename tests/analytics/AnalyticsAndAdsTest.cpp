// Analytics fan-out, the logger provider's lines, the ads system and the ad bridge's pacing.
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "analytics/AdsSystem.h"
#include "analytics/AnalyticsHandler.h"
#include "analytics/AzureAnalytics.h"
#include "analytics/FakeAdsProvider.h"
#include "analytics/GameAnalyticsProvider.h"
#include "analytics/LoggerAnalytics.h"
#include "analytics/PublisherAdBridge.h"

namespace {
// Turns each call it gets into one short line, for example LevelFinish(3, 40) into "finish 3 40",
// so a test can compare calls and their order with a plain list.
class Recorder : public IAnalytics {
public:
    // Borrowed from the test: the handler owns the recorder, and the vector must outlive every
    // call made to it.
    std::vector<std::string>* events;
    explicit Recorder(std::vector<std::string>* e) : events(e) {}
    void CustomEvent(const std::string& id) override { events->push_back("custom " + id); }
    void LevelStart(int i) override { events->push_back("start " + std::to_string(i)); }
    void LevelFinish(int i, int s) override { events->push_back("finish " + std::to_string(i) + " " + std::to_string(s)); }
    void FailLevel(int i, int s) override { events->push_back("fail " + std::to_string(i) + " " + std::to_string(s)); }
    void Restart(int i, int s) override { events->push_back("restart " + std::to_string(i) + " " + std::to_string(s)); }
};
}  // namespace

TEST(AnalyticsHandler, InitInstallsTheTwoDefaultProvidersInOrder) {
    TestWorld w;
    auto* a = w.scene().CreateObject("System")->AddComponent<AnalyticsHandler>();
    a->OnInit();
    ASSERT_EQ(a->providers().size(), 2u);
    EXPECT_NE(dynamic_cast<AzureAnalytics*>(a->providers()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameAnalyticsProvider*>(a->providers()[1].get()), nullptr);
}

TEST(AnalyticsHandler, StartsAlwaysGoOutButOnlyTheFirstTransitionPerScene) {
    TestWorld w;
    std::vector<std::string> events;
    auto* a = w.scene().CreateObject("System")->AddComponent<AnalyticsHandler>();
    a->OnInit();
    a->AddProvider(std::make_unique<Recorder>(&events));
    a->LevelStart(3);
    a->Restart(3, 12);
    a->LevelFinish(3, 40);
    a->LevelFail(3, 41);
    a->LevelStart(3);
    a->CustomEvent("tap");
    // Restart is the first transition and goes out; LevelFinish and LevelFail after it are held
    // back. The second LevelStart still goes out, while the custom event "tap" is absent from the
    // expected list, so it must not reach the provider here.
    EXPECT_EQ(events, (std::vector<std::string>{"start 3", "restart 3 12", "start 3"}));
    a->OnInit();  // a new scene clears the flag
    a->AddProvider(std::make_unique<Recorder>(&events));
    a->LevelFail(4, 5);
    // Only the last entry is compared, so the check holds whether or not the recorder added before
    // the second OnInit is still installed and writes the same line.
    EXPECT_EQ(events.back(), "fail 4 5");
}

TEST(LoggerAnalytics, WritesOneLinePerEvent) {
    LogCapture log;
    LoggerAnalytics logger;
    logger.CustomEvent("shop");
    logger.LevelStart(2);
    logger.LevelFinish(2, 75);
    logger.FailLevel(3, 9);
    logger.Restart(3, 10);
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "<color=red>Custom_shop</color>",
                         "<color=red>LevelStart_2</color>",
                         "<color=red>LevelFinish_2: 75 seconds</color>",
                         "<color=red>FailLevel_3: 9 seconds</color>",
                         "<color=red>Restart_3: 10 seconds</color>",
                     }));
}

namespace {
// Never available, yet it would report success if asked to show an ad. The false expected below
// can therefore only come from AdsSystem itself, which has to consult IsAvailable before it hands
// over the callback.
class UnavailableAds : public IAdsProvider {
public:
    void Init() override {}
    bool IsAvailable() override { return false; }
    void ShowAds(std::function<void(bool)> onFinish) override { onFinish(true); }
};
}  // namespace

TEST(AdsSystem, TheFakeProviderSucceedsAtOnceAndAnUnavailableOneReportsFailure) {
    TestWorld w;
    // The provider is static and not tied to one AdsSystem, so it is cleared here to make OnInit
    // install the fake one, and again at the end so that no later test inherits UnavailableAds.
    AdsSystem::SetProvider(nullptr);
    auto* ads = w.scene().CreateObject("System")->AddComponent<AdsSystem>();
    ads->OnInit();
    ASSERT_NE(dynamic_cast<FakeAdsProvider*>(AdsSystem::provider()), nullptr);
    std::vector<bool> results;
    ads->ShowAds([&](bool ok) { results.push_back(ok); });
    ads->ShowAds(nullptr);  // no callback: nothing to report
    EXPECT_EQ(results, std::vector<bool>{true});

    AdsSystem::SetProvider(std::make_unique<UnavailableAds>());
    ads->OnInit();  // keeps the installed provider
    EXPECT_EQ(dynamic_cast<FakeAdsProvider*>(AdsSystem::provider()), nullptr);
    ads->ShowAds([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    AdsSystem::SetProvider(nullptr);
}

TEST(PublisherAdBridge, TheFirstOpeningAndEveryThirdAfterItRequestAnInterstitialHalfASecondLater) {
    TestWorld w(0.1f);
    w.Load();
    PublisherAdBridge* bridge = PublisherAdBridge::Current();
    ASSERT_NE(bridge, nullptr);
    std::vector<int> armedAt;
    // The counter starts at 2, so opening 1 lifts it to 3, arms and resets it to 0; openings 2 and
    // 3 bring it to 1 and 2, and opening 4 arms again.
    for (int opening = 1; opening <= 7; ++opening) {
        bridge->InterstitialPacingStep("PlayerUpgradeGUI");
        if (bridge->interstitialDelay() > 0.f) armedAt.push_back(opening);
        // Ten frames of 0.1 s outlast the 0.5 s delay, so a delay seen at the next opening is not
        // left over from this one.
        w.Frames(10);
    }
    EXPECT_EQ(armedAt, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(bridge->interstitialsShown(), 3);

    bridge->InterstitialPacingStep();
    bridge->InterstitialPacingStep();  // the 9th opening does not arm one
    bridge->InterstitialPacingStep();  // the 10th does
    w.Frames(4);
    EXPECT_EQ(bridge->interstitialsShown(), 3) << "not before half a second";
    // After four frames about 0.1 s remains. Running two more keeps the check independent of
    // whether five float subtractions of 0.1 land exactly on zero.
    w.Frames(2);
    EXPECT_EQ(bridge->interstitialsShown(), 4);
    EXPECT_TRUE(w.log().Contains(LogLevel::Info, PublisherAdBridge::InterstitialLogLine));
}

TEST(PublisherAdBridge, PacingCarriesOverWhenTheNextLevelReplacesTheScene) {
    TestWorld w(0.1f);
    w.Load();
    PublisherAdBridge* bridge = PublisherAdBridge::Current();
    bridge->InterstitialPacingStep();  // first opening after start-up: armed
    w.Frames(6);
    bridge->InterstitialPacingStep();  // second
    // The counter stands at 1 here and must survive the new scene: the third opening then gives 2
    // and the fourth 3. A bridge created anew would start at 2 and arm on the third.
    SceneBuild{w.engine().SetScene(std::make_unique<Scene>("Next level", 1))};
    EXPECT_EQ(PublisherAdBridge::Current(), bridge) << "one bridge for the whole run";
    PublisherAdBridge::Current()->InterstitialPacingStep();  // third: not armed
    // The exact comparison works because Update sets an expired delay to 0 instead of leaving a
    // small negative rest.
    EXPECT_EQ(bridge->interstitialDelay(), 0.f);
    PublisherAdBridge::Current()->InterstitialPacingStep();  // fourth: armed, as on one level
    EXPECT_GT(bridge->interstitialDelay(), 0.f);
}
