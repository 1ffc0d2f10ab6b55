#pragma once
// Builds a level's tutorial (when the level file has one): the guide component with the objects it
// points at, the floating arrow, the barrier, and the hand and caption on their own canvas; the
// guide to START every level has; and the move hint on the levels that show it.
#include "scenes/LevelBuildStep.h"

class LevelTutorial;
class TutorialCaption;
class View;

class TutorialBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    // Runs after every other builder: the tutorial refers to objects all over the level.
    void Build();

private:
    // The floating arrow, and the hand and caption on their canvas, shared by the guides of a level.
    struct PointerParts {
        View* arrow = nullptr;
        TutorialCaption* caption = nullptr;
    };
    PointerParts Pointers(GameObject* root);
    PointerParts pointers;
    void Shared(GameObject* root, LevelTutorial& guide);
    void Guide1(GameObject* root);
    void Guide2(GameObject* root);
    void MoveHint();
    // The object at `path`; a missing one is reported at the tutorial's `member`.
    GameObject* Required(const std::string& path, const std::string& member);
    // The purchase zone of the carriage or platform the tutorial buys, its button's can-buy look
    // (shown while the player can press it) and its bought flag.
    struct Purchase {
        GameObject* zone = nullptr;
        GameObject* button = nullptr;
        std::string save, mode;
        GameObject* container = nullptr;  // a weapon container's object on the train
        int price = 0;
    };
    Purchase PurchaseOf(const std::string& id);
    Purchase ContainerOf(const std::string& name);
    template <class Guide>
    Purchase WeaponStep(Guide& guide);
};
