#pragma once
// What the two level tutorials share: the gate on the level number, the starting gift, the frozen
// bridge, the buttons and objects kept off, and the guided loops that point at a zone with the
// floating arrow and the direction indicator, then at the button with the hand, and check the goal
// again. A step ends only when its goal really holds; walking away starts the step over.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "save/PlayerMoney.h"

class BaseBridge;
class Button;
class DirectionIndicator;
class ITutorialGUI;
class TutorialCaption;
class View;

class LevelTutorial : public Component {
public:
    // Scene data.
    View* _tutorialArrow = nullptr;
    GameObject* _bridgeObstacle = nullptr;
    int _tutorialMoney = 300;
    PlayerMoney _playerMoney;
    std::vector<GameObject*> _disableObjects;
    std::vector<Button*> _disableButtons;
    GameObject* _startTraomView = nullptr;  // the start-train panel, active while the player stands in the zone
    GameObject* _startTrainButton = nullptr;
    GameObject* _startTrainZone = nullptr;
    TutorialCaption* _caption = nullptr;  // the step's short text

    // True while the tutorial runs.
    bool IsActive = false;
    // The stored flag that the gift of this level's tutorial was given: "TutorialGift_1". Saved in
    // the temporary mode with the gift, so a won level keeps both and a lost one drops both.
    std::string GiftKey() const;

    // Step names, in the order of the level-1 and level-2 sequences.
    static constexpr const char* BuyWagon = "BuyWagon";
    static constexpr const char* BuyPlatform = "BuyPlatform";
    static constexpr const char* BuyWeapon = "BuyWeapon";
    static constexpr const char* HireMechanic = "HireMechanic";
    static constexpr const char* StartTrain = "StartTrain";
    static constexpr const char* TakeTurret = "TakeTurret";
    static constexpr const char* Done = "Done";
    // The step now running ("" before the first, Done after the last).
    const std::string& Step() const { return _step; }

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // The level number (as the player counts levels) on which this tutorial runs.
    virtual int LevelNumber() const = 0;
    // The guided steps, run once the upgrade phase has begun.
    virtual Routine Steps() = 0;

    // Zone Z, button B: point at Z until B shows, then the hand at B (+ offset) until B hides;
    // repeated until `goal` holds. While it points, the step keeps `price` affordable.
    Routine GuidedPurchase(const char* step, const char* caption, GameObject* zone, GameObject* button,
                           std::function<bool()> goal, int price, Vec3 handOffset, bool toScreen);
    // A step can never be starved by what the player bought first: when the balance is short of the
    // step's price, the tutorial pays the difference.
    void CoverPrice(int price);
    // Point at the start zone, then at the START button, until the train moves.
    Routine StartTrainStep();

    void EnterStep(const char* step, const char* caption);
    // The arrow over `arrowAt` and the direction indicator towards `target`.
    void PointAt(GameObject* target, Vec3 arrowAt);
    void StopPointing();
    // Where the hand goes for an object: its rectangle's centre for a screen element, else its world position.
    static Vec3 HandTarget(GameObject* object);
    static bool Shown(GameObject* object);

    ITutorialGUI* _tutorialGUI = nullptr;
    DirectionIndicator* _directionIndicator = nullptr;
    BaseBridge* _baseBridge = nullptr;

private:
    Routine Run();
    void Initialise();
    std::string _step;
};
