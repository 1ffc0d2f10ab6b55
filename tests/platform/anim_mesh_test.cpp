/*
 * Checks how rigs made of parts are parsed, sampled and played. Most tests use one two-part rig
 * whose positions can be worked out by hand: the rig tests sample it directly at a given time, and
 * the player tests wrap it in a body and let world frames move the clip on. The last test loads
 * the content files and checks that they fit together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/AnimatorBehaviours.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "support/TestWorld.h"

namespace {
// Two parts: an arm swinging about x from 0 to -90 degrees over one second, and a hand at its tip.
const char* kRig = R"({"parts": [
    {"name": "Arm", "mesh": "Box", "size": [0.1, 1, 0.1], "offset": [0, -0.5, 0], "position": [0, 2, 0]},
    {"name": "Hand", "parent": "Arm", "mesh": "Sphere", "position": [0, -1, 0]}],
  "clips": [
    {"name": "Swing", "length": 1, "loop": false, "keys": [
      {"time": 0, "parts": {"Arm": {"rotation": [0, 0, 0]}}},
      {"time": 1, "parts": {"Arm": {"rotation": [-90, 0, 0]}}}]},
    {"name": "Bob", "length": 2, "loop": true, "startTime": 0.25, "keys": [
      {"time": 0, "parts": {"Arm": {"position": [0, 2, 0]}}},
      {"time": 1, "parts": {"Arm": {"position": [0, 3, 0]}}},
      {"time": 2, "parts": {"Arm": {"position": [0, 2, 0]}}}]}]})";

std::shared_ptr<const MeshRig> Rig() {
    ContentIssues issues;
    auto rig = MeshRig::ParseText(kRig, "test.json", issues);
    for (const ContentIssue& e : issues.All()) ADD_FAILURE() << e.ToString();
    return rig;
}

// Colours go by part index, so the Arm is red and the Hand green. They must match the rig's parts
// in number and order.
std::shared_ptr<const MeshBody> Body() {
    auto body = std::make_shared<MeshBody>();
    body->name = "test";
    body->rig = Rig();
    body->partColors = {Vec4(1, 0, 0, 1), Vec4(0, 1, 0, 1)};
    return body;
}

// Compares each axis within 0.002, which leaves room for rounding in the rotations.
void ExpectVec(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 2e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 2e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 2e-3f) << what;
}
}  // namespace

// Times are fractions of the clip, not seconds. Bob at 0.25 is 0.5 s into its 2 s, half way
// between the keys at heights 2 and 3, so the arm is at 2.5 and the hand one below it at 1.5.
TEST(MeshRigTest, SamplingFollowsTheKeysThroughTheHierarchy) {
    auto rig = Rig();
    ASSERT_TRUE(rig);
    struct Case {
        const char* clip;
        float t;
        Vec3 hand;
    };
    // Half way through Swing the arm has turned -45 degrees, so the hand, 1 from the pivot, is h
    // below it and h forward.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {"Swing", 0.f, {0, 1, 0}},         {"Swing", 1.f, {0, 2, 1}},
        {"Swing", 0.5f, {0, 2 - h, h}},    {"Swing", 1.7f, {0, 2, 1}},  // a one-shot holds its last frame
        {"Bob", 0.25f, {0, 1.5f, 0}},      {"Bob", 1.25f, {0, 1.5f, 0}},  // a loop wraps
        {"Missing", 0.5f, {0, 1, 0}},      // unknown clip: rest pose
    };
    std::vector<PartPose> pose;
    for (const auto& c : cases) {
        rig->Sample(rig->FindClip(c.clip), c.t, pose);
        ASSERT_EQ(pose.size(), 2u);
        ExpectVec(pose[1].position, c.hand, std::string(c.clip) + " at " + std::to_string(c.t));
    }
}

TEST(MeshRigTest, PartMatrixPlacesTheMeshAtItsOffset) {
    auto rig = Rig();
    std::vector<PartPose> pose;
    rig->Sample(rig->FindClip("Swing"), 1.f, pose);
    const Mat4 m = rig->PartMatrix(0, pose[0]);
    // The arm's mesh sits 0.5 down from its pivot. After the -90 degree turn that offset points
    // along +z, giving z = 0.5 at pivot height 2. Transforming the origin leaves any scale out of
    // the result.
    ExpectVec(Vec3(m * Vec4(0, 0, 0, 1)), {0, 2, 0.5f}, "mesh centre half way along the arm");
}

// Malformed JSON has to come back as an issue too, not as an exception. Parents must be listed
// before their children, and a key may not be earlier than the one before it, as 0.2 after 0.5 is.
TEST(MeshRigTest, BrokenRigsNameThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{", "test.json: expected valid JSON"},
        {R"({"parts": []})", "/parts"},
        {R"({"parts": [{"name": "A", "parent": "B"}]})", "/parts/0/parent: expected an earlier part; there is no 'B'"},
        {R"({"parts": [{"name": "A", "mesh": "Teapot"}]})", "/parts/0/mesh"},
        {R"({"parts": [{"name": "A"}], "clips": [{"name": "C", "length": 0}]})", "/clips/0/length"},
        {R"({"parts": [{"name": "A"}], "clips": [{"name": "C", "length": 1, "keys": [{"time": 0.5}, {"time": 0.2}]}]})",
         "/clips/0/keys/1/time"},
        {R"({"parts": [{"name": "A"}], "clips": [{"name": "C", "length": 1, "keys": [{"time": 0, "parts": {"Z": {}}}]}]})",
         "/clips/0/keys/0/parts/Z: expected a part of the rig; there is no 'Z'"},
        {R"({"parts": [{"name": "A", "size": [1, 2]}]})", "/parts/0/size: expected an array of 3 numbers"},
        {R"({"parts": [{"name": "A"}], "clips": [{"name": "C", "length": 1, "keys": {"time": 0}}]})", "/clips/0/keys: expected an array"},
        {R"({"parts": [{"name": "A"}], "clips": [{"name": "C", "length": 1, "keys": [{"time": 0, "parts": [1]}]}]})",
         "/clips/0/keys/0/parts: expected an object"},
        {R"({"parts": [{"name": "A", "parent": 7}]})", "test.json: /parts/0/parent: expected a string"},
    };
    for (const auto& c : cases) {
        ContentIssues issues;
        EXPECT_EQ(MeshRig::ParseText(c.text, "test.json", issues), nullptr) << c.text;
        EXPECT_TRUE(issues.Contains(c.expected)) << "expected '" << c.expected << "' for " << c.text;
    }
}

TEST(MeshAnimationPlayerTest, PlayStartTimesAndRestart) {
    TestWorld w(0.25f);
    auto* player = w.scene().CreateObject("Zombie")->AddComponent<MeshAnimationPlayer>();
    player->SetBody(Body());
    player->Play("Bob");  // -1: the clip's own start
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0.25f);
    // Adds 0.25 / 2 = 0.125 to the 0.25 start.
    w.Frame();  // 0.25 s of a 2 s clip
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0.375f);
    player->Play("Bob");  // already playing: keeps going
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0.375f);
    // An explicit start moves even a clip that is already playing.
    player->Play("Bob", 0.5f);
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0.5f);
    // Goes to 0, not to the clip's own start of 0.25.
    player->Restart();
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0.f);
    player->Play("Swing", 0.f);
    // Five frames are 1.25 s, past the end of the 1 s one-shot, so the pose must be the last
    // key's.
    w.Frames(5);
    EXPECT_TRUE(player->isFinished());
    ExpectVec(player->pose()[1].position, {0, 2, 1}, "held at the end");
    EXPECT_EQ(player->PartColor(1), Vec4(0, 1, 0, 1));
}

TEST(MeshAnimationPlayerTest, UnknownClipWarnsOnceAndKeepsPlaying) {
    TestWorld w;
    auto* player = w.scene().CreateObject("Zombie")->AddComponent<MeshAnimationPlayer>();
    player->SetBody(Body());
    player->Play("Swing");
    player->Play("Dance");
    // The repeat is what shows that a missing clip is reported once and not on every call.
    player->Play("Dance");
    EXPECT_EQ(player->currentAnimation(), "Swing");
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "no clip 'Dance'"));
}

TEST(MeshAnimationPlayerTest, ContentBodiesCarryEveryClipTheCharactersPlay) {
    const char* clips[] = {"Run", "Idle", "Attack", "Death", "Jump", "Melee_Attack", "Melee_Idle", "Melee_Run",
                           "Rifle_Shoot", "RifleAiming_Idle", "RifleAiming_Run", "Unarmed_Idle", "Unarmed_Run"};
    // Has to exist before anything is loaded, to catch the errors that loading logs.
    LogCapture log;
    for (const char* name : {"zombie", "tank", "soldier", "mechanic", "player"}) {
        auto body = MeshBody::Load(name);
        ASSERT_TRUE(body) << name;
        // FindClip gives a negative index for a name it does not know.
        for (const char* clip : clips) EXPECT_GE(body->rig->FindClip(clip), 0) << name << " " << clip;
        // One colour for each part, so that every part index has an entry.
        EXPECT_EQ(body->partColors.size(), body->rig->parts.size()) << name;
    }
    RegisterAnimatorBehaviours();  // the tank's controller names a game behaviour
    for (const char* name : {"player", "mechanic", "tank"}) EXPECT_TRUE(AnimatorController::Load(name)) << name;
    // Checked before the load below, which logs an error on purpose and would spoil the count.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(MeshBody::Load("no_such_body"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "animation/bodies/no_such_body.json: cannot be read (no such file)"));
}
