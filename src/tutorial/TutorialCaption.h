#pragma once
// The short line of text that says what the current tutorial step asks ("Buy a carriage"). It
// steps aside while an upgrade screen is open: the screen takes the middle of a landscape screen,
// and the hand on its button says enough.
#include <string>

#include "platform/Component.h"

class Text;
class View;

class TutorialCaption : public Component {
public:
    // Scene data.
    View* _view = nullptr;
    Text* _text = nullptr;

    void Show(const std::string& text);
    void Hide();
    void SetCovered(bool covered);

private:
    void Apply();
    bool _wanted = false;
    bool _covered = false;
};
