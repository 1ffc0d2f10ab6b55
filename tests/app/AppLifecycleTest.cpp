// The app's lifecycle through the host: what pauses the game, what resumes it, and that a level
// left for the background keeps its time and progress while the store's file holds every committed
// value on its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameHost.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/input/InputDevices.h"
#include "save/SaveManager.h"
#include "scenes/BuildList.h"
#include "support/TempDir.h"

namespace {
const WindowGeometry Window{540, 960, 540, 960};

SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// SDL sends window changes as one event type with the kind of change in `window.event`, so both
// fields must be set.
SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Keeps what the host asked of the sound device.
class PauseRecorder : public IAudio {
public:
    // Keeps a reference to the caller's list, which must outlive the recorder; the test reads the
    // calls there after handing the recorder to Audio.
    explicit PauseRecorder(std::vector<bool>& paused) : _paused(paused) {}
    void PlaySound(const std::string&) override {}
    void StartLoop(const std::string&) override {}
    void StopLoop(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    void SetVolumes(float, float) override {}
    void SetPaused(bool paused) override { _paused.push_back(paused); }

private:
    std::vector<bool>& _paused;
};

struct Expected {
    bool paused, hidden, quit;
};
}  // namespace

// Feeds each row's events in order to a fresh AppLifecycle and checks the state left at the end.
// Paused and hidden are separate: losing focus only pauses, while minimising does both.
TEST(AppLifecycle, WhatPausesResumesAndEndsTheGame) {
    const SDL_Event background = AppEvent(SDL_APP_WILLENTERBACKGROUND), foreground = AppEvent(SDL_APP_DIDENTERFOREGROUND);
    const SDL_Event focusLost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), focusGained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        Expected expected;
    };
    // The pairs show which event undoes which. Regaining focus does not resume a game in the
    // background, yet the foreground event also clears a focus loss for which no gain was seen;
    // otherwise the game would stay paused.
    const Case cases[] = {
        {"into the background", {background, AppEvent(SDL_APP_DIDENTERBACKGROUND)}, {true, true, false}},
        {"back to the foreground", {background, foreground}, {false, false, false}},
        {"foreground also ends a focus loss seen while away", {focusLost, background, foreground}, {false, false, false}},
        {"focus lost", {focusLost}, {true, false, false}},
        {"focus back", {focusLost, focusGained}, {false, false, false}},
        {"focus back while still in the background", {background, focusLost, focusGained}, {true, true, false}},
        {"minimised", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}, {true, true, false}},
        {"restored", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)}, {false, false, false}},
        {"low memory only saves", {AppEvent(SDL_APP_LOWMEMORY)}, {false, false, false}},
        {"the system ends the app", {AppEvent(SDL_APP_TERMINATING)}, {false, false, true}},
        {"window closed", {WindowEvent(SDL_WINDOWEVENT_CLOSE)}, {false, false, true}},
        {"quit", {AppEvent(SDL_QUIT)}, {false, false, true}},
    };
    for (const Case& c : cases) {
        AppLifecycle lifecycle;
        std::vector<bool> told;
        lifecycle.AddPauseListener([&](bool paused) { told.push_back(paused); });
        for (const SDL_Event& e : c.events) lifecycle.Handle(e);
        EXPECT_EQ(lifecycle.paused(), c.expected.paused) << c.name;
        EXPECT_EQ(lifecycle.hidden(), c.expected.hidden) << c.name;
        EXPECT_EQ(lifecycle.quitRequested(), c.expected.quit) << c.name;
        // Listeners hear each change once, ending on the current state.
        for (size_t i = 1; i < told.size(); ++i) EXPECT_NE(told[i], told[i - 1]) << c.name;
        // Rows that change no pause state, such as low memory, may leave the list empty, and
        // back() on an empty vector is undefined.
        if (!told.empty()) {
            EXPECT_EQ(told.back(), c.expected.paused) << c.name;
        }
    }
}

// Plays a level for a second, sends it away, tries to step it, reads the save from a copy and
// brings it back. The stages build on one another, so their order matters.
TEST(AppLifecycle, InTheBackgroundTimeStandsStillTheLevelStaysAndTheFileHoldsWhatIsCommitted) {
    TempDir saves, copy;
    SqliteKeyValueStore* store = SqliteKeyValueStore::Open(saves.str()).release();
    // Takes back ownership of the pointer released above. The store that was installed before is
    // kept, to be put back at the end.
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::unique_ptr<IKeyValueStore>(store));
    LogCapture log;
    {
        // The inner block ends the host and engine before the store is swapped back.
        Engine engine;
        engine.SetBuildList(BuildList::Create());
        ASSERT_TRUE(engine.LoadSceneNow(1));
        std::vector<bool> audio;
        // The former device is restored before the block ends, because the recorder writes to
        // `audio`, a local of this block.
        std::unique_ptr<IAudio> silent = Audio::Install(std::make_unique<PauseRecorder>(audio));
        GameHost host(engine, InputDevices::Current());
        const float dt = 1.f / 60.f;
        for (int i = 0; i < 60; ++i) ASSERT_TRUE(host.Step(dt));
        // A committed value and one bought during this level, not yet committed.
        SaveManager::Current().SetValue("PlayerMoney", 1234, SaveMode::Instant);
        // Temporary mode leaves this value readable through SaveManager but out of the store's
        // file, which two later checks rely on.
        SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
        Scene* level = engine.scene();

        host.Handle(AppEvent(SDL_APP_WILLENTERBACKGROUND), Window);
        host.Handle(AppEvent(SDL_APP_DIDENTERBACKGROUND), Window);
        // Read after the pause, so the 120 refused steps below must leave both clocks exactly as
        // they are.
        const float away = Time::time();
        const int64_t frame = Time::frameCount();
        for (int i = 0; i < 120; ++i) EXPECT_FALSE(host.Step(dt));
        EXPECT_EQ(Time::time(), away);
        EXPECT_EQ(Time::frameCount(), frame);
        // Two background events, one pause: the second must not tell the device again.
        EXPECT_EQ(audio, std::vector<bool>{true});

        // The main file alone, as a backup or a killed app leaves it, holds the committed value and
        // only that.
        std::filesystem::copy_file(saves / SqliteKeyValueStore::FileName, copy / SqliteKeyValueStore::FileName);
        // Opened from its own folder while the live store is still in use. The default -1 tells a
        // missing key from a stored value.
        auto reopened = SqliteKeyValueStore::Open(copy.str());
        EXPECT_EQ(reopened->GetInt("PlayerMoney", -1), 1234);
        EXPECT_FALSE(reopened->HasKey("Wagon_Bought_Wagon_2"));

        host.Handle(AppEvent(SDL_APP_WILLENTERFOREGROUND), Window);
        // WILLENTERFOREGROUND only announces the return; steps run again after DIDENTERFOREGROUND.
        EXPECT_FALSE(host.Step(dt));
        host.Handle(AppEvent(SDL_APP_DIDENTERFOREGROUND), Window);
        EXPECT_TRUE(host.Step(dt));
        EXPECT_GT(Time::time(), away);
        EXPECT_EQ(audio, (std::vector<bool>{true, false}));
        // The same level goes on, with this level's purchase still pending.
        EXPECT_EQ(engine.scene(), level);
        EXPECT_EQ(SaveManager::Current().GetValue("Wagon_Bought_Wagon_2", SaveMode::Temporary), 1);
        engine.UnloadScene();
        Audio::Install(std::move(silent));
    }
    PlayerPrefs::Install(std::move(previous));
}
