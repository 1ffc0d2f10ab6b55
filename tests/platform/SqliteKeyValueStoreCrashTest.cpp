// A child writes keys in a loop and is killed with SIGKILL at random moments; after every kill the
// store must open cleanly and hold every value whose SetInt had returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "platform/SqliteKeyValueStore.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

TEST(SqliteKeyValueStoreCrash, EveryReturnedWriteSurvivesSigkill) {
    constexpr int Keys = 8;
    constexpr int Kills = 40;
    TempDir dir;
    std::mt19937 rng(20261223);
    int64_t next = 1;
    for (int kill = 0; kill < Kills; ++kill) {
        const int64_t start = next;
        const auto acks = KilledChild::Run(
            [&](const KilledChild::Ack& ack) {
                Log::SetStderrEnabled(false);
                auto store = SqliteKeyValueStore::Open(dir.str());
                for (int64_t i = start;; ++i) {
                    store->SetInt("key_" + std::to_string(i % Keys), static_cast<int>(i));
                    ack(i);
                }
            },
            rng, 15);
        ASSERT_FALSE(acks.empty());
        const int64_t lastAck = acks.back();

        LogCapture log;
        auto store = SqliteKeyValueStore::Open(dir.str());
        ASSERT_TRUE(store->IsPersistent()) << "after kill " << kill;
        ASSERT_EQ(log.Count(LogLevel::Error), 0) << "after kill " << kill;
        for (int k = 0; k < Keys; ++k) {
            // The newest acknowledged value of this key, and the one write that may have been in flight.
            int64_t acked = 0;
            for (int64_t i = lastAck; i >= std::max<int64_t>(start, lastAck - Keys + 1); --i)
                if (i % Keys == k) acked = i;
            const int stored = store->GetInt("key_" + std::to_string(k), 0);
            if (acked > 0) {
                EXPECT_TRUE(stored == acked || stored == acked + Keys)
                    << "kill " << kill << " key_" << k << " stored " << stored << " acked " << acked;
            }
            EXPECT_LE(stored, lastAck + 1);
        }
        next = lastAck + 2;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"));
}
