// The binary store's file under SIGKILL: a child saves and writes in a loop (the auto-save writer
// runs too) and is killed at random moments; the file must always be one whole write holding every
// value whose write had returned.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "save/DataSourceFormat.h"
#include "save/DotNetReadFileInterface.h"
#include "save/SavableAPI.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

TEST(SavableCrash, FileIsAlwaysWholeAfterSigkill) {
    constexpr int Keys = 8;
    constexpr int Kills = 30;
    TempDir dir;
    const std::string path = dir / "framework.bin";
    std::mt19937 rng(4242);
    int64_t next = 1;
    for (int kill = 0; kill < Kills; ++kill) {
        const int64_t start = next;
        const auto acks = KilledChild::Run(
            [&](const KilledChild::Ack& ack) {
                Log::SetStderrEnabled(false);
                DotNetReadFileInterface files;
                SavableAPI store({path}, files);
                // A long text makes each write span several blocks.
                store.SaveString(1, std::string(20000, 'a' + kill % 26));
                for (int64_t i = start;; ++i) {
                    store.SaveInt(static_cast<uint16_t>(i % Keys), static_cast<int32_t>(i));
                    if (store.Thread().WriteFile()) ack(i);
                }
            },
            rng, 15);
        ASSERT_FALSE(acks.empty());
        const int64_t lastAck = acks.back();

        DotNetReadFileInterface files;
        const auto bytes = files.ReadBytes(path);
        DataSource d;
        DataSourceFormat::Read(bytes, d);
        // A whole write: rewriting what was read gives back the same bytes.
        ASSERT_EQ(DataSourceFormat::Write(d), bytes) << "kill " << kill;
        ASSERT_EQ(d.Strings.size(), 1u);
        for (int64_t k = 0; k < Keys; ++k) {
            int64_t acked = 0;
            for (int64_t i = lastAck; i > lastAck - Keys && i >= start; --i)
                if (i % Keys == k) acked = i;
            if (acked == 0) continue;
            int32_t stored = -1;
            for (size_t i = 0; i < d.IntIds.size(); ++i)
                if (d.IntIds[i] == k) stored = d.Ints[i];
            EXPECT_GE(stored, acked) << "kill " << kill << " id " << k;
            EXPECT_LE(stored, lastAck + Keys) << "kill " << kill << " id " << k;
        }
        next = lastAck + Keys + 1;
    }
    // Temporary files of killed writes may remain; the store's own file is never one of them.
    EXPECT_TRUE(std::filesystem::exists(path));
}
