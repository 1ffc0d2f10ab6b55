#pragma once
// Builds the train: its controller, the carriages and platforms with their purchases, bodies and
// holograms, weapon places, navigation points, soldier places, the start zone, the
// spawner area and the catch that puts a player who steps off during the drive back aboard.
#include "scenes/LevelBuildStep.h"

class Hologram;
class TrainPurchase;

class TrainBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();

private:
    ::Hologram* Hologram(GameObject* owner, const std::string& prefab, const std::string& user);
    // The purchase's zone and button on the station (the parser has checked the name).
    void Sale(TrainPurchase& purchase, const PurchaseData& data, const std::string& zoneName);
    void Container(GameObject* parent, const WeaponContainerData& c);
    // The soldier places below `parent`, each with its ground marker.
    void SoldierPlaces(GameObject* parent, const std::vector<SoldierPlaceData>& places);
    void Pop(GameObject* body, float radius);
    void Wagon(GameObject* trainRoot, const WagonData& w, size_t index);
    void OffDeckCatches(GameObject* boarding);
    void Gangway(GameObject* view, const WagonData& w, float gap);
    void Catch(const char* name, Vec3 centre, Vec3 size, GameObject* boarding);
    void Train();
};
