/*
 * Subscribes to the phase announcements and turns each started phase into a music or stinger call;
 * stops are ignored because the next start chooses the sound.
 */
#include "level/PhaseSounds.h"

#include "core/GameStatesManager.h"
#include "core/Sounds.h"
#include "platform/audio/Audio.h"

// Early enough for Intro when started in the level's first frame, since GameManager waits a frame
// before announcing it.
void PhaseSounds::Start() { GameStatesManager::Current()->Sub(this); }

void PhaseSounds::OnStartState(GameProgressionState state) {
    switch (state) {
        case GameProgressionState::Intro: Audio::PlayMusic(Sounds::MusicIntro); break;
        case GameProgressionState::Upgrade: Audio::PlayMusic(Sounds::MusicUpgrade); break;
        case GameProgressionState::Defence: Audio::PlayMusic(Sounds::MusicDefence); break;
        case GameProgressionState::Win:
            Audio::PlayMusic("");
            Audio::Play(Sounds::WinStinger);
            break;
        case GameProgressionState::Lose:
            Audio::PlayMusic("");
            Audio::Play(Sounds::FailStinger);
            break;
        // Other phases leave the current music untouched.
        default: break;
    }
}

// A scene change leaves no music of the old level playing.
void PhaseSounds::OnDestroy() { Audio::PlayMusic(""); }
