#pragma once
// Builds the ground, the track, the route markers, the station (platform, bridge, gates, upgrade
// and purchase zones with their buy buttons) and the props along the route.
#include "scenes/LevelBuildStep.h"


class StationBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();

private:
    void Route();
    void PurchaseZone(GameObject* parent, const ZoneData& z);
    void Station();
    void Barrels();
};
