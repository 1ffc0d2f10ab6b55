#pragma once
// The move hint: on the levels its filters choose, a hand swipes over the movement area once the
// upgrade phase begins and the start overlay is gone, until the player first touches the screen (or presses a key on the
// desktop). The filters check the level actually playing (the loaded scene's build index), not the
// stored next scene, which points one past a replayed last level.
#include <vector>

#include "level/EnableFilter.h"
#include "platform/Component.h"

class RectTransform;
class View;

class TutorialHandMoveGUI : public Component {
public:
    enum class State { Inactive, WaitingForUpgrade, Showing, Done };

    // Scene data.
    View* _view = nullptr;
    std::vector<EnableFilter> _filters;
    RectTransform* _hand = nullptr;  // swings left and right over the joystick area while shown
    float _swing = 160.f;           // pixels each way
    float _swingFrequency = 0.7f;   // swings per second
    // Where the hint stands (its anchored position, bottom-centre anchor): in portrait, and in landscape,
    // where it moves to the lower left, off the player and the BUY buttons in the middle of the view and
    // clear of the level label and the tutorial's line at the bottom (x from the canvas's left edge).
    Vec2 _portraitPosition{0.f};
    Vec2 _landscapePosition{0.f};

    void Start() override;
    void Update() override;
    State CurrentState() const { return _state; }

private:
    void Show(bool shown);
    void Place();
    State _state = State::Inactive;
    float _shownFor = 0.f;
    Vec2 _handRest{0.f};
};
