#pragma once
// A sound bound to scene events (a shot, a hit, a death, a landing): "Play" is the operation
// scene actions call. Every emitter of one sound shares its repeat gap (Sounds::MinRepeat), so a
// crowd of them is heard as a few voices.
#include <string>
#include <string_view>

#include "platform/Component.h"

class SoundEffect : public Component {
public:
    // Scene data.
    std::string _sound;

    void Play();
    bool Operation(std::string_view operation, bool run) override;
};
