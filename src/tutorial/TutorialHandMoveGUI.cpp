/*
 * Runs the hint through states that only move forward, so it shows at most once per Start. Start
 * arms it when at least one filter accepts the level; otherwise the state stays Inactive and
 * Update does nothing. Update then shows the hint, swings the hand and ends at the first press.
 */
#include "tutorial/TutorialHandMoveGUI.h"

#include <algorithm>
#include <cmath>

#include "core/GameStatesManager.h"
#include "platform/EventStream.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/RectTransform.h"
#include "ui/PrimaryPointer.h"
#include "ui/StartMenu.h"
#include "util/View.h"

void TutorialHandMoveGUI::Start() {
    const int level = scene()->buildIndex();
    if (!std::any_of(_filters.begin(), _filters.end(), [level](const EnableFilter& f) { return f.Check(level); })) return;
    // The centre of the swing, taken before Update begins to move the hand.
    if (_hand) _handRest = _hand->anchoredPosition;
    if (_view) _view->Disable();
    _state = State::WaitingForUpgrade;
}

void TutorialHandMoveGUI::Update() {
    switch (_state) {
    case State::WaitingForUpgrade:
        // The tap that dismisses the start overlay is not the player's first move.
        if (GameStatesManager::Current()->CurrentProgressionState() != GameProgressionState::Upgrade ||
            scene()->FindFirst<StartMenu>())
            return;
        Show(true);
        _state = State::Showing;
        return;
    case State::Showing:
        // Repeated every frame so that the hint follows a screen that is rotated or resized.
        Place();
        if (PrimaryPointer::WentDownThisFrame() || InputDevices::Current().keyboard.AnyKeyWentDown()) {
            Show(false);
            _state = State::Done;
            return;
        }
        _shownFor += Time::deltaTime();
        // The sine argument is in radians, 6.2831853 per swing. At 0.7 swings per second a swing
        // lasts about 1.43 s, and the hand is 160 to the right after about 0.36 s.
        if (_hand)
            _hand->anchoredPosition = _handRest + Vec2{_swing * std::sin(_shownFor * _swingFrequency * 6.2831853f), 0.f};
        return;
    default:
        return;
    }
}

void TutorialHandMoveGUI::Place() {
    // The hint's node sits right under this component's canvas.
    auto* rect = _view ? _view->gameObject()->GetComponent<RectTransform>() : nullptr;
    const auto* canvas = gameObject()->GetComponent<RectTransform>();
    if (!rect || !canvas) return;
    const bool landscape = Screen::width() > Screen::height();
    // The anchor is at the centre, so half the width is taken off: on a canvas 1920 wide, a
    // landscape x of 300 becomes -660.
    rect->anchoredPosition = landscape ? Vec2(_landscapePosition.x - canvas->size().x * 0.5f, _landscapePosition.y) : _portraitPosition;
}

void TutorialHandMoveGUI::Show(bool shown) {
    if (_view) shown ? _view->Enable() : _view->Disable();
    EventStream::Emit(shown ? "hint_shown" : "hint_hidden", {{"name", "move"}});
}
