/*
 * Feeds made-up 16-bit stereo frames to the two audio tools and checks their figures. The meter
 * gathers peak, level and clipping over successive Add calls; the writer must be closed before its
 * file is read back, since the test then checks the final size and header.
 */
#include "app/audio/MixMeter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/audio/WavWriter.h"

namespace {
constexpr int Rate = 100;  // frames a second: small fixtures
// Samples are interleaved, left then right, so the vector holds twice as many values as frames.
std::vector<int16_t> Frames(int count, int16_t left, int16_t right) {
    std::vector<int16_t> v;
    for (int i = 0; i < count; ++i) {
        v.push_back(left);
        v.push_back(right);
    }
    return v;
}
}  // namespace

TEST(MixMeter, ClippedFramesOverallAndInTheWorstTenSeconds) {
    MixMeter m(Rate, 2);
    const auto quiet = Frames(19 * Rate, 1000, -1000);
    const auto loud = Frames(Rate / 2, 100, -32768);  // one channel at full scale clips the frame
    m.Add(quiet.data(), 10 * Rate);
    // Add counts frames, not samples. The half second of clipping sits between 10 and 9 quiet
    // seconds: 0.5 of 19.5 seconds overall, but 0.5 of 10, or 0.05, in the worst window.
    m.Add(loud.data(), Rate / 2);
    m.Add(quiet.data(), 9 * Rate);
    EXPECT_EQ(m.frames(), static_cast<uint64_t>(19 * Rate + Rate / 2));
    EXPECT_NEAR(m.ClippedFraction(), 0.5f / 19.5f, 1e-6f);
    EXPECT_NEAR(m.WorstWindowClippedFraction(), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(m.peak(), 1.f);
    EXPECT_NEAR(MixMeter::Db(0.5f), -6.02f, 0.01f);
    EXPECT_EQ(MixMeter::Db(0.f), -120.f);

    // A stream shorter than the window is measured over its own length; below full scale nothing clips.
    MixMeter shortRun(Rate, 2);
    const auto near = Frames(2 * Rate, 32766, -32766);
    shortRun.Add(near.data(), 2 * Rate);
    EXPECT_EQ(shortRun.WorstWindowClippedFraction(), 0.f);
    // With a constant magnitude the rms equals that magnitude.
    EXPECT_NEAR(shortRun.rms(), 32766.f / 32768.f, 1e-5f);
}

TEST(WavWriter, StopsAtItsCapAndWritesAValidHeader) {
    const auto path = std::filesystem::temp_directory_path() / "ironhaul_wav_writer_test.wav";
    WavWriter w;
    std::string error;
    ASSERT_TRUE(w.Open(path.string(), 44100, 2, 150, error)) << error;
    const auto block = Frames(100, 7, -7);
    w.Write(block.data(), 100);
    EXPECT_FALSE(w.capped());
    // Only 50 of these 100 frames fit under the cap of 150; the rest are dropped.
    w.Write(block.data(), 100);
    EXPECT_TRUE(w.capped());
    EXPECT_EQ(w.frames(), 150u);
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 150u * 4u);
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[44];
    ASSERT_EQ(std::fread(header, 1, 44, f), 44u);
    std::fclose(f);
    std::filesystem::remove(path);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header), 4), "RIFF");
    // The data size is stored low byte first: 150 frames of 4 bytes make 600.
    const uint32_t data = header[40] | header[41] << 8 | header[42] << 16 | static_cast<uint32_t>(header[43]) << 24;
    EXPECT_EQ(data, 600u);

    WavWriter nowhere;
    EXPECT_FALSE(nowhere.Open("/nonexistent-dir/x.wav", 44100, 2, 10, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.wav"), std::string::npos);
}
