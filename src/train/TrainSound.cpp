/*
 * Turns two observations into sound: a change in the train's z between frames starts or stops the
 * rumble loop, and the Defence phase sounds the horn once.
 */
#include "train/TrainSound.h"

#include "core/GameStatesManager.h"
#include "core/Sounds.h"
#include "platform/audio/Audio.h"

void TrainSound::Start() {
    _lastZ = transform().position().z;
    GameStatesManager::Current()->Sub(this);
}

// Judged by the position: the intro's roll-in moves the train without starting its drive.
void TrainSound::Update() {
    const float z = transform().position().z;
    const bool moving = z != _lastZ;
    _lastZ = z;
    // Only a change of state goes further, so the loop starts once per movement, not once per
    // frame.
    if (moving == _rumbling) return;
    _rumbling = moving;
    if (moving) Audio::StartLoop(Sounds::TrainLoop);
    else Audio::StopLoop(Sounds::TrainLoop);
}

void TrainSound::OnDisable() {
    // Update no longer runs once disabled, so a running loop has to be stopped here.
    if (_rumbling) Audio::StopLoop(Sounds::TrainLoop);
    _rumbling = false;
}

void TrainSound::OnStartState(GameProgressionState state) {
    if (state == GameProgressionState::Defence) Audio::Play(Sounds::TrainHorn);
}
