// Every level of the build list, with everything bought: the player walks into every edge of the
// station, of every carriage and of every platform, straight out and across the corners, and stays
// on walkable ground. A player who still ends up off it is put back where he last stood safely.
#include <gtest/gtest.h>

#include "characters/player/PlayerSafetyNet.h"
#include "core/GameStatesManager.h"
#include "platform/KeyValueStore.h"
#include "platform/camera/Camera.h"
#include "platform/Transform.h"
#include "platform/input/InputDevices.h"
#include "platform/content/ContentFiles.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelParser.h"
#include "support/LevelFiles.h"
#include "support/TestWorld.h"
#include "train/StartTrainTriggerZone.h"

namespace {
// A walkable rectangle seen from above: its centre on the top surface and half its sides, in the
// space of what carries it (the train), or of the world.
struct Walkable {
    std::string name;
    Vec3 centre;
    float halfX, halfZ;
    const Transform* carrier = nullptr;
};

struct Probe {
    Vec3 start;
    Vec2 direction;  // on the ground, x and z
};

// Starts just inside each side (five along it) heading straight out, and at each corner heading out
// across it.
std::vector<Probe> ProbesOf(const Walkable& w) {
    constexpr float Inset = 0.6f;
    std::vector<Probe> probes;
    const float ix = std::max(0.f, w.halfX - Inset), iz = std::max(0.f, w.halfZ - Inset);
    for (float f : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f}) {
        for (float s : {-1.f, 1.f}) {
            probes.push_back({w.centre + Vec3(s * ix, 0.f, f * iz), {s, 0.f}});
            probes.push_back({w.centre + Vec3(f * ix, 0.f, s * iz), {0.f, s}});
        }
    }
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) probes.push_back({w.centre + Vec3(sx * ix, 0.f, sz * iz), glm::normalize(Vec2(sx, sz))});
    return probes;
}

std::vector<Walkable> WalkablesOf(Scene& s, const LevelData& level) {
    std::vector<Walkable> out;
    const StationData& st = level.station;
    out.push_back({"station", st.position + Vec3(0.f, st.size.y * 0.5f, 0.f), st.size.x * 0.5f, st.size.z * 0.5f});
    const TrainData& t = level.train;
    const Transform* train = &s.Find("Train")->transform();
    for (const WagonData& w : t.wagons) {
        const Vec3 at = s.Find("Train/" + w.id)->transform().localPosition();
        out.push_back({w.id, at + Vec3(0.f, t.deckHeight, 0.f), t.deckHalfWidth, w.length * 0.5f, train});
        for (const PlatformData& p : w.platforms) out.push_back({p.id, at + p.position, 0.75f, 1.2f, train});
    }
    return out;
}

void Steer(Vec2 worldDirection) {
    const Camera* camera = Camera::main();
    Vec3 right = camera ? camera->transform().right() : Vec3(1, 0, 0);
    right.y = 0.f;
    right = glm::normalize(right);
    const Vec3 ahead = glm::cross(right, Vec3(0, 1, 0));
    const Vec3 d(worldDirection.x, 0.f, worldDirection.y);
    InputDevices::Current().SendValue("<AndroidJoystick>/stick", {glm::dot(d, right), glm::dot(d, ahead)});
}

struct Everything {
    explicit Everything(const LevelData& level) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        PlayerPrefs::SetInt("TotalFinishedScenes", 20);  // past the tutorials
        for (const WagonData& w : level.train.wagons) {
            if (!w.purchase.save.empty()) PlayerPrefs::SetInt(w.purchase.save, 1);
            for (const PlatformData& p : w.platforms) PlayerPrefs::SetInt(p.purchase.save, 1);
        }
    }
    ~Everything() { PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>()); }
};
}  // namespace

namespace {
// Walks from each probe of each area into its edge; returns how many probes started on walkable ground.
int WalkIntoEdges(TestWorld& w, Scene& s, const std::vector<Walkable>& areas) {
    GameObject* player = s.Find("Player");
    auto* net = player->GetComponent<PlayerSafetyNet>();
    int walked = 0;
    for (const Walkable& area : areas) {
        for (const Probe& p : ProbesOf(area)) {
            // On a moving train the probe rides along with its carriage.
            const Vec3 start = area.carrier ? area.carrier->TransformPoint(p.start) : p.start;
            player->transform().SetPosition(start + Vec3(0.f, 0.05f, 0.f));
            Steer({0.f, 0.f});
            w.Seconds(0.2f);
            // A start inside a cab, a crate or a rail is no edge to walk to.
            const Vec3 settled = player->transform().position();
            if (!net->OnSafeGround()) continue;
            ++walked;
            const int putBacks = net->PutBacks();
            for (int i = 0; i < 45; ++i) {  // 1.5 s at full speed: well past any edge
                Steer(p.direction);
                w.Frame();
            }
            Steer({0.f, 0.f});
            w.Seconds(0.3f);
            const Vec3 end = player->transform().position();
            const std::string what = area.name + " from " + std::to_string(p.start.x) + "," + std::to_string(p.start.z) +
                                     " heading " + std::to_string(p.direction.x) + "," + std::to_string(p.direction.y);
            EXPECT_TRUE(net->OnSafeGround()) << what << ": ended at " << end.x << "," << end.y << "," << end.z;
            EXPECT_GT(end.y, settled.y - 0.05f) << what;
            EXPECT_EQ(net->PutBacks(), putBacks) << what << ": the edge itself holds, the net is not needed";
        }
    }
    return walked;
}
}  // namespace

TEST(WalkableEdges, EveryEdgeOfEveryLevelHoldsThePlayer) {
    for (const std::string& file : LevelFiles()) {
        SCOPED_TRACE(file);
        ContentIssues issues;
        std::optional<LevelData> level = LevelParser::Load(file, issues);
        ASSERT_TRUE(level);
        Everything bought(*level);
        TestWorld w(1.f / 30.f);
        BuildLevel(w.scene(), file);
        w.Seconds(12.f);  // the intro ends; the upgrade phase runs
        ASSERT_EQ(GameStatesManager::Current()->CurrentProgressionState(), GameProgressionState::Upgrade);
        ASSERT_NE(w.scene().Find("Player")->GetComponent<PlayerSafetyNet>(), nullptr);
        EXPECT_GT(WalkIntoEdges(w, w.scene(), WalkablesOf(w.scene(), *level)), 100) << "most probes start on walkable ground";
    }
}

// While the train drives, its decks and platforms hold the player as well as at the station.
TEST(WalkableEdges, TheDrivingTrainHoldsThePlayer) {
    ContentIssues issues;
    std::optional<LevelData> level = LevelParser::Load("levels/level_2.json", issues);
    ASSERT_TRUE(level);
    Everything bought(*level);
    TestWorld w(1.f / 30.f);
    BuildLevel(w.scene(), "levels/level_2.json");
    w.Seconds(12.f);
    GameStatesManager::Current()->StopState();
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    w.Seconds(6.f);  // under way
    std::vector<Walkable> decks = WalkablesOf(w.scene(), *level);
    decks.erase(decks.begin());  // the station stays behind
    EXPECT_GT(WalkIntoEdges(w, w.scene(), decks), 50);
}

// The net, for what gets past the edges: a player standing on the ground beside the track, or
// falling from the station, is put back where he last stood on the station.
TEST(WalkableEdges, APlayerOffWalkableGroundIsPutBackWhereHeStoodLast) {
    ContentIssues issues;
    std::optional<LevelData> level = LevelParser::Load("levels/level_1.json", issues);
    ASSERT_TRUE(level);
    Everything bought(*level);
    TestWorld w(1.f / 30.f);
    BuildLevel(w.scene(), "levels/level_1.json");
    Scene& s = w.scene();
    w.Seconds(12.f);
    GameObject* player = s.Find("Player");
    auto* net = player->GetComponent<PlayerSafetyNet>();
    const StationData& st = level->station;
    const Vec3 safe = st.position + Vec3(0.f, st.size.y * 0.5f + 0.05f, 0.f);
    player->transform().SetPosition(safe);
    w.Seconds(0.3f);
    ASSERT_TRUE(net->OnSafeGround());
    const Vec3 stood = player->transform().position();
    struct Case {
        const char* what;
        Vec3 at;
    };
    for (const Case& c : {Case{"on the ground beside the track", Vec3(-8.f, 0.2f, stood.z)},
                          Case{"falling behind the station", Vec3(stood.x + st.size.x, stood.y + 3.f, stood.z)}}) {
        SCOPED_TRACE(c.what);
        const int before = net->PutBacks();
        player->transform().SetPosition(c.at);
        w.Seconds(1.5f);
        EXPECT_EQ(net->PutBacks(), before + 1);
        EXPECT_LT(glm::distance(player->transform().position(), stood), 0.2f);
        EXPECT_TRUE(net->OnSafeGround());
    }
}

// A newcomer heads straight for the start zone from wherever he stands along the train, pressing
// into the station's track edge on the way: he slides along it and the locomotive's rail to the way
// aboard instead of sticking where the edge let him settle a hair over it.
TEST(WalkableEdges, HeadingForTheStartZoneAlongTheTrackEdgeGetsThere) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("TotalFinishedScenes", 3);  // past the tutorials, nothing bought
    TestWorld w(1.f / 30.f);
    BuildLevel(w.scene(), "levels/level_1.json");
    w.Seconds(12.f);
    Scene& s = w.scene();
    GameObject* player = s.Find("Player");
    const Transform& loco = s.Find("Train/Wagon_1")->transform();
    const Vec3 zone = s.Find("Train")->GetComponentInChildren<StartTrainTriggerZone>()->transform().position();
    for (Vec2 start : {Vec2(2.45f, -6.f), Vec2(2.6f, -8.f), Vec2(2.45f, -10.f), Vec2(2.5f, -3.5f), Vec2(3.2f, -4.2f)}) {
        SCOPED_TRACE("from " + std::to_string(start.x) + "," + std::to_string(start.y) + " beside the locomotive");
        player->transform().SetPosition(loco.TransformPoint(Vec3(start.x, 1.55f, start.y)));
        Steer({0.f, 0.f});
        w.Seconds(0.3f);
        for (int i = 0; i < 150 && glm::distance(Vec2(player->transform().position().x, player->transform().position().z),
                                                   Vec2(zone.x, zone.z)) > 0.3f; ++i) {
            const Vec3 to = zone - player->transform().position();
            Steer(glm::normalize(Vec2(to.x, to.z)));
            w.Frame();
        }
        Steer({0.f, 0.f});
        const Vec3 end = player->transform().position();
        EXPECT_LT(glm::distance(Vec2(end.x, end.z), Vec2(zone.x, zone.z)), 0.5f) << "stopped at " << end.x << "," << end.z;
    }
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
}
