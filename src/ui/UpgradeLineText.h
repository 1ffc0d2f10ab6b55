#pragma once
// The captions of one screen line: the level reached and what the next step gives (or that the
// line is at its top). The builder supplies the wording from the line's table; the screen hands
// in the level and whether the line is at its top.
#include <functional>
#include <string>

#include "platform/Component.h"

class Text;

class UpgradeLineText : public Component {
public:
    using Caption = std::function<std::string(int level, bool isMax)>;

    // Scene data.
    Text* _level = nullptr;
    Text* _effect = nullptr;
    Caption LevelCaption;
    Caption EffectCaption;

    void Show(int level, bool isMax);
};
