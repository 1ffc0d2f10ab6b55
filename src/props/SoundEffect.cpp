/*
 * Plays its sound by name, passing that sound's minimum repeat gap with each call.
 */
#include "props/SoundEffect.h"

#include "core/Sounds.h"
#include "platform/audio/Audio.h"

void SoundEffect::Play() { Audio::Play(_sound, Sounds::MinRepeat(_sound)); }

bool SoundEffect::InvokeOperation(std::string_view operation) {
    if (operation != "Play") return false;
    Play();
    return true;
}
