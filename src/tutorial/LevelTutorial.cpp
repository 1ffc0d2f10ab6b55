/*
 * Drives a level tutorial as one routine: set up, wait for the upgrade phase, run the derived
 * class's Steps, then clean up. Update works beside it every frame, holding the listed buttons and
 * objects off and fitting the caption to the phase. Each guided loop alternates between pointing
 * at a zone and showing the hand on a button, and it repeats until the game state proves the step
 * done. IsActive gates both halves, and StartGuide reads it to stay out of the way.
 */
#include "tutorial/LevelTutorial.h"

#include "core/ServiceLocator.h"
#include "core/GameStatesManager.h"
#include "level/SceneProgression.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "train/BaseBridge.h"
#include "train/TrainController.h"
#include "tutorial/ITutorialGUI.h"
#include "tutorial/TutorialCaption.h"
#include "ui/DirectionIndicator.h"
#include "ui/UpgradeScreenGUI.h"
#include "util/View.h"

// Decided in Awake so the answer is ready when Start launches Run. With LevelNumber() at 1, the
// tutorial runs only while TotalFinishedScenes() is 1; without a SceneProgression it stays off.
void LevelTutorial::Awake() {
    const SceneProgression* progression = scene()->FindFirst<SceneProgression>(true);
    IsActive = progression && progression->TotalFinishedScenes() == LevelNumber();
}

void LevelTutorial::Start() { StartRoutine(Run()); }

// The switched-off buttons and objects stay off while the tutorial runs; nothing turns them back on.
void LevelTutorial::Update() {
    if (!IsActive) return;
    for (Button* button : _disableButtons) button->interactable = false;
    for (GameObject* object : _disableObjects) object->SetActive(false);
    GameStatesManager* states = GameStatesManager::Current();
    const GameProgressionState phase = states ? states->CurrentProgressionState() : GameProgressionState::Default;
    // The end screens take over from the step's text.
    const bool ended = phase == GameProgressionState::Win || phase == GameProgressionState::Lose;
    // Repeated every frame because the routine is not stopped by a win or loss and may point
    // again.
    if (ended) StopPointing();
    if (!_caption) return;
    _caption->SetCovered(ended || UpgradeScreenGUI::AnyOpen(*scene()));
    _caption->SetDriving(phase == GameProgressionState::Defence);
}

Routine LevelTutorial::Run() {
    if (!IsActive) co_return;
    co_await Wait::NextFrame();
    Initialise();
    co_await Wait::Until([] { return GameStatesManager::Current()->CurrentProgressionState() == GameProgressionState::Upgrade; });
    co_await Steps();
    StopPointing();
    if (_caption) _caption->Hide();
    EnterStep(Done, nullptr);
    // Cleared last: StartGuide may take over the pointers as soon as this is false, and the
    // cleanup above would then wipe its display.
    IsActive = false;
}

void LevelTutorial::Initialise() {
    _directionIndicator = scene()->FindFirst<DirectionIndicator>(true);
    _baseBridge = scene()->FindFirst<BaseBridge>(true);
    if (_baseBridge) _baseBridge->Freeze = true;
    // Once per save: a level won but not left (the app closed on the win screen) comes back as the
    // same level number, and must not pay its gift again.
    if (SaveManager::Current().GetValue(GiftKey(), SaveMode::Temporary) != 1) {
        SaveManager::Current().SetValue(GiftKey(), 1, SaveMode::Temporary);
        _playerMoney.AddMoney(_tutorialMoney);
    }
    _tutorialGUI = ServiceLocator::Current()->Get<ITutorialGUI>();
    if (_bridgeObstacle) _bridgeObstacle->SetActive(true);
    // Kept off until StartTrainStep switches it on, so the player cannot start the train from it
    // during earlier steps.
    if (_startTrainZone) _startTrainZone->SetActive(false);
}

std::string LevelTutorial::GiftKey() const { return "TutorialGift_" + std::to_string(LevelNumber()); }

// Polled while a step points at its zone. With a price of 100 and a balance of 70 it adds 30 and
// reports 30; the next poll finds 100 and does nothing, so each shortfall is paid and reported
// once.
void LevelTutorial::CoverPrice(int price) {
    const int money = _playerMoney.GetValue();
    if (money >= price) return;
    _playerMoney.AddMoney(price - money);
    EventStream::Emit("tutorial_cover", {{"step", _step}, {"amount", price - money}});
}

// Loops call this again for the same step: the event goes out only when the step's text changes,
// while the caption is refreshed each time. A null caption leaves the shown text alone.
void LevelTutorial::EnterStep(const char* step, const char* caption) {
    if (_step != step) {
        _step = step;
        EventStream::Emit("tutorial", {{"step", _step}});
    }
    if (caption && _caption) _caption->Show(caption);
}

void LevelTutorial::PointAt(GameObject* target, Vec3 arrowAt) {
    if (_tutorialArrow) {
        _tutorialArrow->transform().SetPosition(arrowAt);
        _tutorialArrow->Enable();
    }
    if (_directionIndicator && target) _directionIndicator->Enable(&target->transform());
}

void LevelTutorial::StopPointing() {
    if (_directionIndicator) _directionIndicator->Disable();
    if (_tutorialArrow) _tutorialArrow->Disable();
}

// The result is in pixels for a screen element and in world units otherwise, so the caller must
// pass the matching toScreen to the hand: false for pixels, true for world.
Vec3 LevelTutorial::HandTarget(GameObject* object) {
    if (auto* rect = object->GetComponent<RectTransform>()) {
        const Vec2 c = rect->ScreenRect().center();
        return {c.x, c.y, 0.f};
    }
    return object->transform().position();
}

bool LevelTutorial::Shown(GameObject* object) { return object && object->activeInHierarchy(); }

// The goal is taken by value, so the routine keeps its own copy across the waits. If it already
// holds, the step is announced but nothing is pointed at.
Routine LevelTutorial::GuidedPurchase(const char* step, const char* caption, GameObject* zone, GameObject* button,
                                      std::function<bool()> goal, int price, Vec3 handOffset, bool toScreen) {
    EnterStep(step, caption);
    while (!goal()) {
        PointAt(zone, zone->transform().position());
        // Topped up before the player gets there: a buy button shows its look for the whole visit.
        co_await Wait::Until([this, button, price] {
            CoverPrice(price);
            return Shown(button);
        });
        StopPointing();
        _tutorialGUI->Enable(HandTarget(button) + handOffset, toScreen);
        // The button hides after a purchase and also when the player walks away; the goal test at
        // the top of the loop tells the two apart.
        co_await Wait::Until([button] { return !Shown(button); });
        _tutorialGUI->Disable();
    }
}

Routine LevelTutorial::StartTrainStep() {
    const TrainController* train = scene()->FindFirst<TrainController>(true);
    while (!(train && train->IsMove())) {
        // "Stand here" only once the player stands there: on the way the line says where to go.
        EnterStep(StartTrain, "Walk to the orange square on the train");
        if (_startTrainZone) _startTrainZone->SetActive(true);
        PointAt(_startTrainZone, _startTrainZone->transform().position());
        co_await Wait::Until([this] { return Shown(_startTraomView); });
        StopPointing();
        EnterStep(StartTrain, "Stand here and press START");
        _tutorialGUI->Enable(HandTarget(_startTrainButton), false);
        // A hidden panel may mean that the player stepped out or that the train left. IsMove
        // settles it, and stepping out brings back the walking caption and the arrow.
        co_await Wait::Until([this] { return !Shown(_startTraomView); });
        _tutorialGUI->Disable();
    }
}
