#include "train/TrainSound.h"

#include "core/GameStatesManager.h"
#include "core/Sounds.h"
#include "platform/audio/Audio.h"
#include "train/TrainController.h"

void TrainSound::Start() {
    _train = GetComponent<TrainController>();
    GameStatesManager::Current()->Sub(this);
}

void TrainSound::Update() {
    const bool moving = _train && _train->IsMove();
    if (moving == _rumbling) return;
    _rumbling = moving;
    if (moving) Audio::StartLoop(Sounds::TrainLoop);
    else Audio::StopLoop(Sounds::TrainLoop);
}

void TrainSound::OnDisable() {
    if (_rumbling) Audio::StopLoop(Sounds::TrainLoop);
    _rumbling = false;
}

void TrainSound::OnStartState(GameProgressionState state) {
    if (state == GameProgressionState::Defence) Audio::Play(Sounds::TrainHorn);
}
