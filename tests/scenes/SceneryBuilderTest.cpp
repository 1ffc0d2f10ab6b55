// Scenery along a route: the same seed gives the same props, props keep clear of the track and the
// station, and only the chunks near the camera stay active.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "props/SceneryChunks.h"
#include "scenes/SceneryBuilder.h"
#include "support/TestWorld.h"

namespace {
// Every prop (a chunk's child) as "name x z", in build order.
std::vector<std::string> Props(GameObject* scenery) {
    // Walks exactly two levels, chunks and then their children, so the order of the result depends
    // on the build order as well as on the positions. Two lists are equal only if the same props
    // were created in the same sequence.
    std::vector<std::string> out;
    for (Transform* chunk : scenery->transform().children())
        for (Transform* prop : chunk->children()) {
            const Vec3 p = prop->position();
            // std::to_string keeps six decimals, so positions are compared as rounded text. Height
            // and rotation are left out.
            out.push_back(prop->gameObject()->name() + " " + std::to_string(p.x) + " " + std::to_string(p.z));
        }
    return out;
}

SceneryLayout Route(uint32_t seed) {
    SceneryLayout l;
    l.seed = seed;
    l.fromZ = -40.f;
    l.toZ = 400.f;
    // One station on the right, the positive x side, from z 20 to 60. The placement test below
    // repeats these numbers.
    l.stationsRight = {{20.f, 60.f}};
    return l;
}
}  // namespace

TEST(SceneryBuilder, TheSameSeedGivesTheSameSceneryAndAnotherSeedAnother) {
    // Each world reseeds Random when constructed, and all three exist before the first build. A
    // builder that drew from Random would continue one stream through the builds and fail the
    // equality below.
    TestWorld a, b, c;
    const auto first = Props(SceneryBuilder::Build(a.scene(), Route(7)));
    EXPECT_EQ(first, Props(SceneryBuilder::Build(b.scene(), Route(7))));
    EXPECT_NE(first, Props(SceneryBuilder::Build(c.scene(), Route(8))));
    EXPECT_NE(SceneryBuilder::SeedOf("Level_1"), SceneryBuilder::SeedOf("Level_2"));
}

TEST(SceneryBuilder, PropsKeepClearOfTheTrackAndTheStationAndStayOnTheRoute) {
    TestWorld w;
    const SceneryLayout l = Route(3);
    GameObject* scenery = SceneryBuilder::Build(w.scene(), l);
    int kinds[5] = {};
    for (Transform* chunk : scenery->transform().children())
        for (Transform* prop : chunk->children()) {
            const Vec3 p = prop->position();
            const std::string& name = prop->gameObject()->name();
            // The absolute value covers both sides of the track, and a prop exactly at clearX is
            // allowed.
            EXPECT_GE(std::abs(p.x), l.clearX) << name << " on the track at x " << p.x;
            EXPECT_TRUE(p.z >= l.fromZ && p.z <= l.toZ) << name << " off the route at z " << p.z;
            // Only the station's own side is closed: a prop at x -8, z 40 is fine, while one at x
            // 8, z 40 fails.
            EXPECT_FALSE(p.x > 0.f && p.z >= 20.f && p.z <= 60.f) << name << " on the station side at z " << p.z;
            const char* names[] = {"Rock", "Pole", "Fence", "Wreck", "DeadTree"};
            for (int k = 0; k < 5; ++k) kinds[k] += name == names[k];
        }
    for (int k = 0; k < 5; ++k) EXPECT_GT(kinds[k], 0) << "every kind of prop appears on a long route";

    SceneryLayout none = l;
    none.density = 0.f;
    TestWorld empty;
    for (Transform* chunk : SceneryBuilder::Build(empty.scene(), none)->transform().children())
        EXPECT_TRUE(chunk->children().empty()) << "density 0 places nothing";
}

TEST(SceneryChunks, OnlyChunksNearTheCameraStayActive) {
    TestWorld w;
    SceneryLayout l = Route(5);
    l.viewAhead = 100.f;
    GameObject* scenery = SceneryBuilder::Build(w.scene(), l);
    auto* chunks = scenery->GetComponent<SceneryChunks>();
    chunks->ShowAround(100.f);  // chunks are 40 long from z -40: 10 behind to 100 ahead, [80, 240)
    std::vector<bool> active;
    for (GameObject* c : chunks->_chunks) active.push_back(c->activeSelf());
    // The route from -40 to 400 makes 11 chunks of 40. The view covers z 90 to 200: chunk 3 (80 to
    // 120) holds its near end, and chunk 6 (200 to 240) counts because it starts right at its far
    // end.
    const std::vector<bool> expected = {false, false, false, true, true, true, true, false, false, false, false};
    EXPECT_EQ(active, expected);
}
