/*
 * Plays the bound sound with its repeat gap, directly or through the named operation.
 */
#include "props/SoundEffect.h"

#include "core/Sounds.h"
#include "platform/audio/Audio.h"

void SoundEffect::Play() { Audio::Play(_sound, Sounds::MinRepeat(_sound)); }

bool SoundEffect::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Play", [this] { Play(); }}});
}
