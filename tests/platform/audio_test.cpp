// The audio front: what reaches the device and the event stream, the repeat gate, loops, music
// and volumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EventStream.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"

namespace {
// Writes each device call as one line of text, so a test can compare order and count together. The
// list is not owned and must outlive the device, which is handed over to Audio.
class RecordingAudio : public IAudio {
public:
    std::vector<std::string>* calls;
    explicit RecordingAudio(std::vector<std::string>* c) : calls(c) {}
    void PlaySound(const std::string& n) override { calls->push_back("play " + n); }
    void StartLoop(const std::string& n) override { calls->push_back("loop " + n); }
    void StopLoop(const std::string& n) override { calls->push_back("stop " + n); }
    void PlayMusic(const std::string& n) override { calls->push_back("music " + n); }
    void SetVolumes(float s, float m) override {
        calls->push_back("volumes " + std::to_string(int(s * 100)) + " " + std::to_string(int(m * 100)));
    }
};

struct AudioFixture : ::testing::Test {
    std::vector<std::string> calls;
    std::vector<std::string> events;  // "type name"
    int token = 0;
    void SetUp() override {
        Audio::Reset();
        Audio::SetVolumes(1.f, 1.f);
        Audio::Install(std::make_unique<RecordingAudio>(&calls));
        // Installing a device sends it the current volumes, so the list is emptied to let each
        // test start without that entry.
        calls.clear();
        TimeOverride::Set(10.f, 1.f / 60.f);
        token = EventStream::AddListener([this](const nlohmann::json& line) {
            const std::string type = line["type"];
            if (type == "sound" || type == "music") events.push_back(type + " " + line["name"].get<std::string>());
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be removed before the fixture is
        // destroyed. Installing nullptr then drops the device that points to the list.
        EventStream::RemoveListener(token);
        Audio::Reset();
        Audio::Install(nullptr);
        TimeOverride::Set(0.f, 0.f);
    }
};
}  // namespace

TEST_F(AudioFixture, TheSameSoundStartedTwiceWithinTheRepeatGapIsHeardOnce) {
    Audio::Play("hit");
    Audio::Play("hit");
    Audio::Play("groan");  // another sound is not held back
    TimeOverride::Set(10.f + Audio::MinRepeatSeconds * 0.5f, 1.f / 60.f);
    Audio::Play("hit");
    TimeOverride::Set(10.f + Audio::MinRepeatSeconds * 1.5f, 1.f / 60.f);
    Audio::Play("hit");
    EXPECT_EQ(calls, (std::vector<std::string>{"play hit", "play groan", "play hit"}));
    EXPECT_EQ(events, (std::vector<std::string>{"sound hit", "sound groan", "sound hit"}));

    // A clock that starts again (a new run) does not silence the sound.
    TimeOverride::Set(0.f, 1.f / 60.f);
    // The groan was last heard at 10 and the clock now says 0. The difference of -10 is below the
    // gap, but must not count as a quick repeat.
    Audio::Play("groan");
    EXPECT_EQ(calls.back(), "play groan");

    // A crowd sound asks for a longer gap; a gap below the default does not shorten it.
    calls.clear();
    TimeOverride::Set(20.f, 1.f / 60.f);
    Audio::Play("groan", 1.f);
    TimeOverride::Set(20.5f, 1.f / 60.f);
    Audio::Play("groan", 1.f);
    Audio::Play("hit", 0.f);
    // Same moment as the line before: the gap of 0 is raised to the default, so only one hit is
    // heard.
    Audio::Play("hit", 0.f);
    // 21.1 is 1.1 s after the groan that was heard but only 0.6 s after the refused one, so a
    // refused call must not start the gap again.
    TimeOverride::Set(21.1f, 1.f / 60.f);
    Audio::Play("groan", 1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"play groan", "play hit", "play groan"}));
}

TEST_F(AudioFixture, LoopsAndMusicReachTheDeviceOncePerChange) {
    Audio::StartLoop("train");
    Audio::StartLoop("train");  // runs already
    Audio::StopLoop("engine");  // never started
    Audio::StopLoop("train");
    Audio::StopLoop("train");
    Audio::PlayMusic("ride");
    Audio::PlayMusic("ride");
    // An empty name stops the music and is reported as a change, whereas stopping a loop adds no
    // sound event.
    Audio::PlayMusic("");
    EXPECT_EQ(calls, (std::vector<std::string>{"loop train", "stop train", "music ride", "music "}));
    EXPECT_EQ(events, (std::vector<std::string>{"sound train", "music ride", "music "}));
    EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioFixture, ResetStopsWhatRunsAndVolumesAreClampedAndHandedToANewDevice) {
    Audio::StartLoop("train");
    Audio::PlayMusic("station");
    calls.clear();
    Audio::Reset();
    // The device is told to stop both the loop and the music; clearing Audio's own state alone
    // would leave them sounding.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop train", "music "}));

    Audio::SetVolumes(1.5f, -0.2f);
    // Both values are clamped to the range 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
    EXPECT_EQ(calls.back(), "volumes 100 0");
    Audio::SetVolumes(0.5f, 0.25f);
    std::vector<std::string> second;
    Audio::Install(std::make_unique<RecordingAudio>(&second));
    EXPECT_EQ(second, (std::vector<std::string>{"volumes 50 25"}));
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.25f);
}
