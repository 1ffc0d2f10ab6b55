#include "level/GameManager.h"

#include "characters/mechanics/IMechanicsManager.h"
#include "characters/soldiers/ISoldierPlacesManager.h"
#include "characters/soldiers/ISoldiersManager.h"
#include "core/CoreExceptions.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/Updater.h"
#include "core/signals/FailGUIData.h"
#include "core/signals/PlayerDied.h"
#include "core/signals/StartTrainPressed.h"
#include "core/signals/WonGUIData.h"
#include "level/SceneProgression.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "save/SaveManager.h"
#include "train/BasePoint.h"
#include "train/FinishPoint.h"
#include "train/ITrainController.h"

namespace {
// Throws at the point of use, so a missing marker ends LevelRoutine in the phase that needed it.
template <class T>
T& FindRequired(const Scene& scene, const char* what) {
    T* found = scene.FindFirst<T>();
    if (!found) throw MissingObjectException(std::string("GameManager: the level has no ") + what);
    return *found;
}
}  // namespace

void GameManager::Awake() { Updater::Clear(); }

void GameManager::Start() { StartRoutine(LevelRoutine()); }

void GameManager::Update() { Updater::Tick(); }

void GameManager::DeclareSignals(SignalHandlers& h) {
    h.On(this, &GameManager::OnPlayerDied);
    h.On(this, &GameManager::OnStartTrainPressed);
    h.On(this, &GameManager::OnMoneyChanged);
}

void GameManager::OnMoneyChanged(const OnUpdateMoney&) {
    if (_moneyKept) SaveManager::Current().SaveTemporaryData(PlayerMoney::Key);
}

void GameManager::OnLose() { _currentGameState = GameState::Lose; }

void GameManager::StartTrain() { _trainStarted = true; }

// Runs before the routine's first wait, so a missing registry stops the level before a phase is
// announced. The services must be registered by then.
void GameManager::Fix() {
    ServiceLocator* services = ServiceLocator::Current();
    if (!services) throw InvalidOperationException("GameManager: no service registry (the level has no GameBootstrapper)");
    _soldierPlacesManager = services->Get<ISoldierPlacesManager>();
    _soldiersManager = services->Get<ISoldiersManager>();
    _mechanicsManager = services->Get<IMechanicsManager>();
    _trainController = services->Get<ITrainController>();
}

// Dereferences the pointers that Fix resolved, so it must come after it.
void GameManager::Initialize() {
    _soldierPlacesManager->Initialize();
    _soldiersManager->Initialize();
    _mechanicsManager->Initialize();
}

void GameManager::StartPhase(GameProgressionState state) {
    EventStream::Emit("phase_start", {{"phase", GameProgressionStateName(state)}});
    GameStatesManager::Current()->StartState(state);
}

// The state is read before StopState, so the event names the phase that is ending whatever
// StopState leaves as current.
void GameManager::StopPhase() {
    const GameProgressionState state = GameStatesManager::Current()->CurrentProgressionState();
    GameStatesManager::Current()->StopState();
    EventStream::Emit("phase_stop", {{"phase", GameProgressionStateName(state)}});
}

// One routine for the whole level, so that a failing step (a missing service or marker) ends it there.
Routine GameManager::LevelRoutine() {
    Fix();

    co_await Wait::NextFrame();
    Initialize();

    StartPhase(GameProgressionState::Intro);
    const float baseZ = FindRequired<BasePoint>(*scene(), "BasePoint").Position().z;
    co_await _trainController->Moveto(baseZ);
    StopPhase();

    StartPhase(GameProgressionState::Upgrade);
    // The Space shortcut presses the start button, so it works only where the button is offered.
    co_await Wait::Until([this] { return _trainStarted; });
    StopPhase();

    // Taken after the upgrade purchases and before the drive, so that LoseState can separate the
    // drive's change from what was spent earlier.
    _startDefenceMoney = _playerMoney.GetValue();
    StartPhase(GameProgressionState::Defence);
    const float finishZ = FindRequired<FinishPoint>(*scene(), "FinishPoint").transform().position().z;
    _trainController->StartTrain(finishZ, [this] { _currentGameState = GameState::Win; });
    // Ends on Win from the callback above or Lose from OnLose. A Lose set before the drive is
    // still in place here, so the wait then ends at once.
    co_await Wait::While([this] { return _currentGameState == GameState::Play; });
    StopPhase();

    if (_currentGameState == GameState::Lose) {
        LoseState();
        co_return;
    }
    StartPhase(GameProgressionState::Win);
    EventStream::Emit("level_end", {{"result", "win"}});
    // Commits before the win screen is requested, so the balance so far does not depend on the
    // button being pressed. LoadNextScene commits again to take in what is added afterwards.
    SaveManager::Current().SaveTemporaryData();
    Signal::Current()->Fire(WonGUIData{[this] { LoadNextScene(); }});
    // The button's callback does not wait for this delay; it only postpones stopping the train
    // while the level is still loaded.
    co_await Wait::Seconds(10.f);
    _trainController->StopTrain();
}

void GameManager::LoseState() {
    const PlayerPrefs::Batch batch;
    StartPhase(GameProgressionState::Lose);
    EventStream::Emit("level_end", {{"result", "lose"}});
    Signal::Current()->Fire(FailGUIData{[this] { ReloadScene(); }});
    // The money earned or spent during the drive stays; the upgrade phase's purchases and their
    // cost vanish with the reload.
    const int now = _playerMoney.GetValue();
    const int stored = PlayerPrefs::GetInt(PlayerMoney::Key, 0);
    // From here on the balance shown is the one stored: the temporary one goes, and the display
    // hears of the stored one.
    SaveManager::Current().ClearTemporaryData(PlayerMoney::Key);
    PlayerMoney(SaveMode::Instant).SaveValue(now - _startDefenceMoney + stored);
    _moneyKept = true;
    _trainController->StopTrain();
}

// Looked up only when the player leaves the level, so a missing component surfaces at the button
// press and not at start-up.
SceneProgression& GameManager::Progression() const {
    auto* progression = GetComponent<SceneProgression>();
    if (!progression) throw MissingObjectException("GameManager: no SceneProgression on " + gameObject()->name());
    return *progression;
}

void GameManager::PayReward() {
    // Once per level, however often the win screen's button is pressed.
    if (_rewardPaid || !_rewardsConfigs) return;
    _rewardPaid = true;
    _playerMoney.AddMoney(_rewardsConfigs->GetMoney(Progression().TotalFinishedScenes()));
}

void GameManager::LoadNextScene() {
    // The level's money (its reward included) and the next level's place are one transaction, so
    // a crash can never pay the reward while leaving the player on the won level.
    const PlayerPrefs::Batch batch;
    PayReward();
    SaveManager::Current().SaveTemporaryData();
    StopPhase();
    Progression().LoadNextScene(false);
}

void GameManager::ReloadScene() {
    StopPhase();
    Progression().ReloadScene();
}
