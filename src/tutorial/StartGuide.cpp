/*
 * Leads the player to the start-train zone once there is little left to do in the upgrade phase.
 * The phase start moves it from Idle to Waiting, and Update then polls: Wanted leads to Pointing,
 * and the start panel appearing leads to OnZone. Stepping off the zone returns it to Pointing, and
 * the phase end returns it to Idle. It uses the same hand and direction indicator as
 * LevelTutorial, so it yields while that one is active.
 */
#include "tutorial/StartGuide.h"

#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/ITutorialGUI.h"
#include "tutorial/LevelTutorial.h"
#include "tutorial/TutorialCaption.h"
#include "ui/DirectionIndicator.h"
#include "ui/ShopHintGUI.h"
#include "util/View.h"

namespace {
const char* NameOf(StartGuide::Stage stage) {
    switch (stage) {
        case StartGuide::Stage::Idle: return "idle";
        case StartGuide::Stage::Waiting: return "waiting";
        case StartGuide::Stage::Pointing: return "pointing";
        case StartGuide::Stage::OnZone: return "on_zone";
    }
    return "";
}
}  // namespace

void StartGuide::Start() {
    _indicator = scene()->FindFirst<DirectionIndicator>(true);
    _shop = scene()->FindFirst<ShopHintGUI>(true);
    _tutorial = scene()->FindFirst<LevelTutorial>(true);
    _hand = ServiceLocator::Current() ? ServiceLocator::Current()->Get<ITutorialGUI>() : nullptr;
    GameStatesManager* states = GameStatesManager::Current();
    // If subscribing already delivers the current phase, the direct call below is harmless,
    // because OnStartState acts only from Idle.
    states->Sub(this);
    // The level may already be in its upgrade phase when this starts.
    if (states->CurrentProgressionState() == GameProgressionState::Upgrade) OnStartState(GameProgressionState::Upgrade);
}

void StartGuide::OnStartState(GameProgressionState state) {
    if (state != GameProgressionState::Upgrade || _stage != Stage::Idle) return;
    // The balance that Wanted later compares against to notice spending.
    _moneyAtStart = _playerMoney.GetValue();
    Enter(Stage::Waiting);
}

void StartGuide::OnStopState(GameProgressionState state) {
    if (state != GameProgressionState::Upgrade) return;
    // Must come before Enter(Idle): HideAll looks at the stage to know whether anything of ours is
    // showing.
    HideAll();
    Enter(Stage::Idle);
}

bool StartGuide::TutorialRuns() const { return _tutorial && _tutorial->IsActive; }

// True once the balance is below its starting value, or when the shop hint counts nothing
// affordable. Starting at 300, a balance of 250 is enough; earning 50 and then spending 40 leaves
// 310, so only the shop test can answer. Without a shop, spending alone decides.
bool StartGuide::Wanted() const {
    if (_playerMoney.GetValue() < _moneyAtStart) return true;
    return _shop && _shop->Count().affordable == 0;
}

void StartGuide::Update() {
    if (_stage == Stage::Idle) return;
    // A level tutorial leads the way itself, START included.
    if (TutorialRuns()) {
        // Runs once on the handover; from Waiting there is nothing of ours to remove.
        if (_stage != Stage::Waiting) HideAll();
        Enter(Stage::Waiting);
        return;
    }
    const bool onZone = _startTrainView && _startTrainView->activeInHierarchy();
    switch (_stage) {
        case Stage::Waiting:
            // Asked only here, so later income does not call the guidance off once it has begun.
            if (Wanted()) PointAtZone();
            break;
        case Stage::Pointing:
            if (!onZone) break;
            if (_indicator) _indicator->Disable();
            if (_arrow) _arrow->Disable();
            if (_hand && _startTrainButton) {
                const RectTransform* rect = _startTrainButton->GetComponent<RectTransform>();
                const Vec2 at = rect ? rect->ScreenRect().center() : Vec2(0.f);
                _hand->Enable({at.x, at.y, 0.f}, false);
            }
            if (_caption) _caption->Show("Stand here and press START");
            Enter(Stage::OnZone);
            break;
        case Stage::OnZone:
            if (onZone) break;
            if (_hand) _hand->Disable();
            // Puts back the arrow, the indicator and the walking caption, as on the first
            // approach.
            PointAtZone();
            break;
        case Stage::Idle: break;
    }
}

void StartGuide::PointAtZone() {
    if (_arrow && _startTrainZone) {
        _arrow->transform().SetPosition(_startTrainZone->transform().position());
        _arrow->Enable();
    }
    if (_indicator && _startTrainZone) _indicator->Enable(&_startTrainZone->transform());
    if (_caption) _caption->Show("Walk to the orange square on the train");
    Enter(Stage::Pointing);
}

void StartGuide::HideAll() {
    // In the other stages the hand, indicator or caption on screen may belong to the level
    // tutorial, so they are left alone.
    if (_stage == Stage::Pointing || _stage == Stage::OnZone) {
        if (_indicator) _indicator->Disable();
        if (_arrow) _arrow->Disable();
        if (_hand) _hand->Disable();
        if (_caption) _caption->Hide();
    }
}

// Emits only on a real change, which lets Update call it every frame without flooding the event
// stream.
void StartGuide::Enter(Stage stage) {
    if (_stage == stage) return;
    _stage = stage;
    EventStream::Emit("start_guide", {{"step", NameOf(stage)}});
}
