#pragma once
// The short line of text that says what the current tutorial step asks ("Buy a carriage"). It
// steps aside while an upgrade screen is open: the screen takes the middle of a landscape screen,
// and the hand on its button says enough. During the drive it drops to the bottom edge, off the train
// and the chase (there is no START button to keep clear of then). On a landscape screen it keeps to
// the bottom edge at the station too, under START: above START it would lie across the player and
// the BUY buttons in the middle of the view.
#include <string>

#include "platform/Component.h"

class Text;
class View;

class TutorialCaption : public Component {
public:
    // Scene data.
    View* _view = nullptr;
    Text* _text = nullptr;
    float _upgradeY = 0.f;  // height above the bottom edge while the train stands, canvas units
    float _driveY = 0.f;    // and while it drives, or on a landscape screen

    void Show(const std::string& text);
    void Hide();
    void SetCovered(bool covered);
    void SetDriving(bool driving);
    void LateUpdate() override;  // follows the screen's shape

private:
    void Apply();
    void Place();
    bool _driving = false;
    bool _wanted = false;
    bool _covered = false;
};
