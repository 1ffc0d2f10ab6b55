/*
 * Sells, installs and loses the turret of one mounting place. The saved kind is the source of
 * truth: InstalledCandidate maps it to a candidate, and InstallWeapon activates whatever that
 * returns. Setup either installs the saved turret or opens the purchase zone, whose enter callback
 * shows the buttons that lead to OnBuy. The upgrade phase opens and closes the zone through the
 * state callbacks, and a turret's death clears the saved kind so that the next phase offers the
 * place again.
 */
#include "combat/TrainWeaponContainer.h"

#include <algorithm>
#include <string>

#include "combat/HealthManager.h"
#include "combat/ISceneProgress.h"
#include "combat/TrainWeapon.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/PurchaseShown.h"
#include "platform/EventStream.h"
#include "platform/PlayerNotice.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "props/Button3D.h"
#include "props/TriggerZone.h"
#include "util/EnumNames.h"

void TrainWeaponContainer::Awake() { _sceneProgression = scene()->FindFirst<ISceneProgress>(); }

void TrainWeaponContainer::Start() { Setup(); }

void TrainWeaponContainer::OnDestroy() {
    if (GameStatesManager* states = GameStatesManager::Current(); states && _subscribed) states->UnSub(this);
}

int TrainWeaponContainer::CurrentScene() const {
    // Without a progress service the scene counts as 1, so candidates with an activation level of
    // 0 or 1 can still be bought.
    return _sceneProgression ? _sceneProgression->TotalFinishedScenes() : 1;
}

TrainWeapon* TrainWeaponContainer::InstalledCandidate() const {
    const int saved = _installedWeaponSaveData.GetValue();
    if (saved == static_cast<int>(TrainWeaponID::None)) return nullptr;
    for (const WeaponButtonData& w : _weapons)
        if (w.Weapon && static_cast<int>(w.Weapon->WeaponID()) == saved) return w.Weapon;
    return nullptr;
}

void TrainWeaponContainer::Setup() {
    // Every candidate is hidden first; InstallWeapon then shows the single one that is saved.
    DisableWeapons();
    const bool installed = InstalledCandidate() != nullptr;
    if (!installed && _installedWeaponSaveData.GetValue() != 0 && !_warnedUnknownKind) {
        // A negative or unknown stored kind would leave the place dead for good: offer it again.
        Log::Warning(gameObject()->Path() + ": the saved weapon " + std::to_string(_installedWeaponSaveData.GetValue()) +
                     " under " + _installedWeaponSaveData.SavableStringID() +
                     " is none of this container's candidates; the container counts as empty");
        // Setup can run again when a dependency changes, and the warning should appear once.
        _warnedUnknownKind = true;
    }
    if (_dependencies.Check() && installed) {
        InstallWeapon();
    } else {
        // Either the carriage is not bought yet or the place is empty. OnStartUpgrade sorts these
        // out itself and does nothing in the first case.
        _dependencies.SubOnUpdate([this] { Setup(); });
        OnStartUpgrade();
    }
    // Setup may run more than once, but the container must be registered for state changes only
    // once; OnDestroy relies on the same flag.
    if (!_subscribed) GameStatesManager::Current()->Sub(this);
    _subscribed = true;
}

void TrainWeaponContainer::DisableWeapons() {
    for (const WeaponButtonData& w : _weapons)
        if (w.Weapon) w.Weapon->gameObject()->SetActive(false);
}

void TrainWeaponContainer::InstallWeapon() {
    ActiveWeapon = InstalledCandidate();
    if (!ActiveWeapon) return;
    ActiveWeapon->Initialize();
    // After the turret's own handler, so the turret throws its user off first.
    if (std::find(_deathSubscribed.begin(), _deathSubscribed.end(), ActiveWeapon) == _deathSubscribed.end()) {
        if (HealthManager* health = ActiveWeapon->Health()) health->OnDeath.Add([this] { DestroyActiveWeapon(); });
        // A turret bought again keeps the handler from its first installation. A second one would
        // post the loss notice twice for one death.
        _deathSubscribed.push_back(ActiveWeapon);
    }
    EventStream::Emit("install", {{"container", gameObject()->Path()}, {"weapon", EnumName(ActiveWeapon->WeaponID())}});
}

void TrainWeaponContainer::OnStartUpgrade() {
    if (!_dependencies.Check() || InstalledCandidate()) return;
    // Setup calls this in whatever phase the level starts, so the phase is checked here and not
    // only in OnStartState.
    if (GameStatesManager::Current()->CurrentProgressionState() != GameProgressionState::Upgrade) return;
    if (_triggerZone) _triggerZone->Enable(_icon, _price, [this] { OnPlayerEnter(); }, [this] { HideButtons(); });
}

void TrainWeaponContainer::OnPlayerEnter() {
    // Judged once on entering the zone; the buttons keep this answer until the player enters
    // again.
    const bool affordable = _playerMoney.GetValue() >= _price;
    for (const WeaponButtonData& w : _weapons) {
        if (!w.Button || !w.Weapon) continue;
        const TrainWeaponID id = w.Weapon->WeaponID();
        const int unlocksAt = w.Weapon->ActivationLevel();
        // With an activation level of 3, scene 2 gives a disabled button reading "LEVEL 3" and the
        // hint "UNLOCKS AT LEVEL 3"; from scene 3 both texts are empty and money alone decides.
        const bool unlocked = CurrentScene() >= unlocksAt;
        // A weapon still locked says when it opens, whatever the money.
        // Its face says so too: the level in place of the price.
        w.Button->Enable([this, id] { OnBuy(id); }, affordable && unlocked,
                         unlocked ? std::string() : "UNLOCKS AT LEVEL " + std::to_string(unlocksAt),
                         unlocked ? std::string() : "LEVEL " + std::to_string(unlocksAt));
    }
}

void TrainWeaponContainer::HideButtons() {
    for (const WeaponButtonData& w : _weapons)
        if (w.Button) w.Button->Disable();
}

void TrainWeaponContainer::OnBuy(TrainWeaponID weaponID) {
    HideButtons();
    // The zone closes before the purchase goes through, so the place can't be offered while it is
    // being filled.
    OnStopUpgrade();
    // The balance is not checked here; the button was enabled only if the money sufficed.
    _playerMoney.SaveValue(_playerMoney.GetValue() - _price);
    DisableWeapons();
    // Must come before InstallWeapon, which finds the turret through the saved kind.
    _installedWeaponSaveData.SetValue(static_cast<int>(weaponID));
    InstallWeapon();
    if (Signal* bus = Signal::Current(); bus && ActiveWeapon) bus->Fire(PurchaseShown{&ActiveWeapon->transform()});
}

void TrainWeaponContainer::DestroyActiveWeapon() {
    // Clearing the save makes InstalledCandidate return null, which lets OnStartUpgrade offer the
    // place again. ActiveWeapon keeps pointing at the dead turret, and its name is read from there
    // below.
    _installedWeaponSaveData.SetValue(static_cast<int>(TrainWeaponID::None));
    DisableWeapons();
    const std::string weapon = ActiveWeapon ? EnumName(ActiveWeapon->WeaponID()) : std::string("None");
    EventStream::Emit("destroyed", {{"container", gameObject()->Path()}, {"weapon", weapon}});
    // A lost turret stays lost (its place is for sale again at the station): say so at once.
    if (ActiveWeapon) PlayerNotice::Post(LostText(weapon));
}

std::string TrainWeaponContainer::LostText(const std::string& weapon) {
    std::string name = weapon;
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char. "Gatling" becomes "GATLING".
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "YOUR " + name + " WAS DESTROYED\nBuy a new one at the station";
}

void TrainWeaponContainer::UpdateData() {
    // A destroyed turret is still pointed to and is refreshed as well; an empty place is skipped.
    if (ActiveWeapon) ActiveWeapon->OnUpdateStats();
}

void TrainWeaponContainer::OnStopUpgrade() {
    if (_triggerZone) _triggerZone->Disable();
}

void TrainWeaponContainer::OnStartState(GameProgressionState state) {
    if (state == GameProgressionState::Upgrade) OnStartUpgrade();
}

void TrainWeaponContainer::OnStopState(GameProgressionState state) {
    if (state == GameProgressionState::Upgrade) OnStopUpgrade();
}
