#pragma once
// The short line of text that says what the current tutorial step asks ("Buy a carriage").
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
};
