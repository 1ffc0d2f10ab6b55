#include "scenes/LevelBuilder.h"

#include <stdexcept>

#include "core/GameBootstrapper.h"
#include "level/GameManager.h"
#include "level/LevelSummary.h"
#include "level/PhaseSounds.h"
#include "platform/Log.h"
#include "platform/render/RenderSettings.h"
#include "scenes/CombatBuilder.h"
#include "scenes/CrewBuilder.h"
#include "scenes/EnemyBuilder.h"
#include "scenes/FrameworkSystemBuilder.h"
#include "scenes/FrameworkUiBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/LevelEventsBuilder.h"
#include "scenes/LevelParser.h"
#include "scenes/PlayerBuilder.h"
#include "scenes/PlayerWeaponsBuilder.h"
#include "scenes/SceneParts.h"
#include "scenes/SceneryBuilder.h"
#include "scenes/StationBuilder.h"
#include "scenes/TrainBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/UpgradeScreensBuilder.h"

// Order: the bootstrap and the system object first, then the station and route, the train, the
// player with crew and camera, the HUD, the authored actions (which need every object to exist),
// and last the bootstrap's list of services. Object names are the ones scenarios and tests address
// by path ("Station/PurchaseZones/Wagon_2/Button", "Train/Wagon_2/View"); docs/content.md lists them.
namespace {
// From before the intro's start to past the finish; the stations' side stays clear.
SceneryLayout SceneryOf(const LevelData& level, float fogEnd) {
    SceneryLayout l;
    l.viewAhead = fogEnd + 10.f;
    l.seed = level.scenery.hasSeed ? level.scenery.seed : SceneryBuilder::SeedOf(level.name);
    l.density = level.scenery.density;
    l.palette = level.scenery.theme.palette;
    l.mix = level.scenery.theme.mix;
    l.fromZ = level.route.introStart - 60.f;
    l.toZ = level.route.finish + 160.f;
    const float stationHalf = level.station.size.z * 0.5f;
    l.stationsRight = {{level.station.position.z - stationHalf - 6.f, level.station.position.z + stationHalf + 6.f},
                       {level.route.finish - 10.f, level.route.finish + 40.f}};
    return l;
}
}  // namespace

namespace LevelBuilder {
bool Build(Scene& scene, const LevelData& level, ContentIssues& issues) {
    const size_t before = issues.Count();
    // The bootstrap comes first: it creates the level's singletons before anything awakens.
    GameObject* bootstrap = SceneParts::Object(scene, "Bootstrap", nullptr);
    auto* bootstrapper = bootstrap->AddComponent<GameBootstrapper>();
    GameObject* system = FrameworkSystemBuilder::Build(scene);
    auto rewards = ConfigFiles::ToAsset(level.rewardTable);
    system->AddComponent<GameManager>()->_rewardsConfigs = rewards;
    system->AddComponent<PhaseSounds>();
    system->AddComponent<LevelSummary>();
    RenderSettings& look = scene.Module<RenderSettings>();
    const SceneryTheme& theme = level.scenery.theme;
    look.skyColor = theme.skyColor;
    look.horizonColor = theme.horizonColor;
    look.ambientSky = theme.ambientSky;
    look.ambientGround = theme.ambientGround;
    look.fogStart = theme.fogStart;
    look.fogEnd = theme.fogEnd;

    LevelBuildState state;
    StationBuilder(scene, level, issues, state).Build();
    SceneryBuilder::Build(scene, SceneryOf(level, look.fogEnd));
    TrainBuilder(scene, level, issues, state).Build();
    CombatBuilder(scene, level, issues, state).Build();
    PlayerBuilder(scene, level, issues, state).Build();
    PlayerWeaponsBuilder(scene, level, issues, state).Build();
    CrewBuilder(scene, level, issues, state).Build();
    EnemyBuilder(scene, level, issues, state).Build();
    HudBuilder::Build(scene, rewards);
    UpgradeScreensBuilder::Build(scene, level);
    FrameworkUiBuilder::Build(scene);
    LevelEventsBuilder(scene, level, issues, state).Build();
    TutorialBuilder(scene, level, issues, state).Build();
    FrameworkUiBuilder::LinkCanvasCameras(scene);
    bootstrapper->FindAllServices();
    return issues.Count() == before;
}
}  // namespace LevelBuilder

void BuildLevel(Scene& scene, const std::string& levelFile) {
    ContentIssues issues;
    std::optional<LevelData> level = LevelParser::Load(levelFile, issues);
    if (level) LevelBuilder::Build(scene, *level, issues);
    if (!issues.Empty()) {
        issues.Log("LEVEL");
        // The engine removes what was built and reports the failed load.
        throw std::runtime_error("LEVEL: " + levelFile + " has " + std::to_string(issues.Count()) +
                                 " problem(s); the level is not started");
    }
}
