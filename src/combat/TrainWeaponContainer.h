#pragma once
// A mounting place on a carriage or platform with one hidden candidate turret of each kind. Once
// its carriage or platform is bought, its purchase zone offers a buy button per candidate during
// the upgrade phase; buying installs that turret and saves its kind. The turret stays installed
// in later levels until it is destroyed, which empties the container again.
#include <memory>
#include <string>
#include <vector>

#include "combat/WeaponButtonData.h"
#include "core/IGameState.h"
#include "platform/Component.h"
#include "save/IntSaveData.h"
#include "save/PlayerMoney.h"
#include "save/SaveDataDependencies.h"

class ISceneProgress;
class TrainWeapon;
class TriggerZone;

class TrainWeaponContainer : public Component, public IGameState {
public:
    // Scene data.
    int32_t _price = 150;
    std::string _icon = "turret";
    IntSaveData _installedWeaponSaveData;  // a TrainWeaponID; anything but a candidate's kind is empty
    SaveDataDependencies _dependencies;    // its carriage or platform
    std::vector<WeaponButtonData> _weapons;
    TriggerZone* _triggerZone = nullptr;

    // The installed turret (still the destroyed one after its death, inactive); may be null.
    TrainWeapon* ActiveWeapon = nullptr;
    // Finished scenes as the level number counts them (won levels + 1).
    int CurrentScene() const;
    // The candidate whose kind is saved, or null when the container is empty.
    TrainWeapon* InstalledCandidate() const;

    void InstallWeapon();
    void DestroyActiveWeapon();
    // The notice a lost turret posts: "YOUR GATLING WAS DESTROYED" and where to get another.
    static std::string LostText(const std::string& weapon);
    void DisableWeapons();
    // Re-reads the installed turret's stats after an upgrade.
    void UpdateData();
    void OnBuy(TrainWeaponID weaponID);
    void OnStartUpgrade();
    void OnStopUpgrade();

    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState state) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Setup();
    void OnPlayerEnter();
    void HideButtons();

    PlayerMoney _playerMoney;
    ISceneProgress* _sceneProgression = nullptr;
    std::vector<TrainWeapon*> _deathSubscribed;
    bool _subscribed = false;
    bool _warnedUnknownKind = false;
};
