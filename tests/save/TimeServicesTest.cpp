/*
 * Checks the update list that passes frame time to its members, the detector that reports long
 * gaps between ticks, and the counting of days. Most tests call the tick by hand and supply the
 * current moment themselves, so an hour passes without waiting. The gap and day detectors keep
 * their last moment in a store under a numeric key, and the gap test reopens that store from the
 * same in-memory files to act out a restart.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "MemoryFileInterface.h"
#include "save/DailyDetector.h"
#include "save/MissingDetector.h"
#include "save/TimeServiceMono.h"
#include "support/TestWorld.h"

namespace {
// The callback must be set before the first tick, since calling an empty std::function throws.
struct Ticker : Framework::IUpdater {
    std::function<void(float)> onUpdate;
    void OnUpdate(float dt) override { onUpdate(dt); }
};

struct Handler : IMissingHandler {
    std::vector<double> reports;
    void OnMissing(double seconds) override { reports.push_back(seconds); }
};

// 2026-03-01 12:00 on some local clock.
const DateTime Base{DateTime::UnixEpochTicks + 1772366400ll * DateTime::TicksPerSecond};
}  // namespace

TEST(TimeService, WalksByPositionOverTheLiveList) {
    TimeService service;
    std::vector<std::string> calls;
    Ticker a, b, c, added;
    added.onUpdate = [&](float) { calls.push_back("added"); };
    a.onUpdate = [&](float dt) {
        calls.push_back("a" + std::to_string(static_cast<int>(dt * 100)));
        service.UnRegister(&a);  // b moves into a's place and is skipped this walk
        service.Register(&added);
    };
    b.onUpdate = [&](float) { calls.push_back("b"); };
    c.onUpdate = [&](float) { calls.push_back("c"); };
    service.Register(&a);
    service.Register(&b);
    service.Register(&c);
    service.Register(&c);  // no duplicate check
    service.UpdateFromMono(0.25f);
    // The list starts as a, b, c, c. At position 0, a removes itself and appends the new one,
    // leaving b, c, c, added; the walk goes on at position 1 and so misses b. The 25 is the delta
    // 0.25 times 100.
    EXPECT_EQ(calls, (std::vector<std::string>{"a25", "c", "c", "added"}));
    calls.clear();
    // Removes one entry per call: of the two c entries one stays, and b is reached again.
    service.UnRegister(&c);
    service.UpdateFromMono(0.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c", "added"}));
}

TEST(TimeService, MonoTicksEveryFrameWithTheFrameDelta) {
    TestWorld world(0.05f);
    auto* mono = world.scene().CreateObject("Time")->AddComponent<TimeServiceMono>();
    float total = 0;
    int ticks = 0;
    Ticker t;
    t.onUpdate = [&](float dt) {
        total += dt;
        ++ticks;
    };
    mono->Register(&t);
    world.Frames(4);
    EXPECT_EQ(ticks, 4);
    EXPECT_NEAR(total, 0.2f, 1e-5f);
    mono->UnRegister(&t);
    world.Frames(1);
    EXPECT_EQ(ticks, 4);
}

TEST(MissingDetector, ReportsGapsLongerThanASecondAcrossRuns) {
    MemoryFileInterface files;
    DateTime now = Base;
    Handler handler;
    {
        SavableAPI store({"/time.bin"}, files);
        TimeService service;
        // The clock captures the variable by reference, so moving it forward moves the detector's
        // time. The detector is declared after the store and the service, and is therefore
        // destroyed before them.
        MissingDetector detector(store, service, 3, [&] { return now; });
        detector.Register(&handler);
        service.UpdateFromMono(0.f);  // first tick on an empty store: the default is now
        now = now.AddSeconds(1.5);
        service.UpdateFromMono(0.f);
        now = now.AddSeconds(1.0);
        service.UpdateFromMono(0.f);
        // The gap of exactly 1.0 second is not reported, but the stored moment still advances.
        // Gaps are thus measured from the last tick and not from the last report.
        EXPECT_EQ(handler.reports, std::vector<double>{1.5});
        EXPECT_EQ(store.GetLong(3, 0), now.Ticks);
        // Written out explicitly, because the second store below must find the moment in the
        // files.
        ASSERT_TRUE(store.Thread().WriteFile());
    }
    // The app was closed for an hour; the stored moment came back from the file.
    now = now.AddSeconds(3600);
    SavableAPI store({"/time.bin"}, files);
    TimeService service;
    MissingDetector detector(store, service, 3, [&] { return now; });
    detector.Register(&handler);
    Handler second;
    detector.Register(&second);
    detector.UnRegister(&second);
    service.UpdateFromMono(0.f);
    EXPECT_EQ(handler.reports, (std::vector<double>{1.5, 3600.0}));
    EXPECT_TRUE(second.reports.empty());
}

TEST(MissingDetector, LeavesItsTimeServiceWhenDestroyed) {
    MemoryFileInterface files;
    SavableAPI store({"/time.bin"}, files);
    TimeService service;
    { MissingDetector detector(store, service, 1); }
    // A detector left in the list would be called by the next tick after its destruction.
    EXPECT_TRUE(service.List().empty());
    service.UpdateFromMono(0.f);
}

TEST(DailyDetector, RoundsDaysHalfToEven) {
    MemoryFileInterface files;
    SavableAPI store({"/days.bin"}, files);
    DailyDetector daily(store, 9);
    EXPECT_EQ(daily.GetCurrentDay(Base), 0) << "nothing stored: now is stored";
    EXPECT_EQ(store.GetLong(9, 0), Base.Ticks);
    daily.SetCurrentDay(Base);
    // Halves go to the even day: 12 h is 0.5 and gives 0, 36 h is 1.5 and gives 2, 60 h is 2.5 and
    // gives 2, 84 h is 3.5 and gives 4. Negative spans follow the same rule.
    const std::vector<std::pair<double, int>> cases = {{12, 0}, {13, 1}, {36, 2}, {60, 2}, {84, 4}, {-36, -2}, {23.9, 1}};
    for (const auto& [hours, days] : cases) EXPECT_EQ(daily.GetCurrentDay(Base.AddSeconds(hours * 3600)), days) << hours;
}

TEST(DateTime, NowIsLocalClockTicks) {
    // 719162 days from 0001-01-01 to 1970-01-01.
    EXPECT_EQ(DateTime::UnixEpochTicks, 719162ll * DateTime::TicksPerDay);
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t expected = DateTime::UnixEpochTicks + (static_cast<int64_t>(t) + local.tm_gmtoff) * DateTime::TicksPerSecond;
    // std::time drops the fraction of a second and the clock is read slightly later, hence the
    // tolerance of two seconds.
    EXPECT_NEAR(static_cast<double>(DateTime::Now().Ticks - expected), 0.0, 2.0 * DateTime::TicksPerSecond);
}
