/*
 * Reads the enemy block of a prefab file into an EnemyTemplateData that starts from the struct's
 * defaults, so a key left out still has a value. Read settles the kind first, because the allowed
 * keys, some defaults and the choice of ReadTank or ReadZombie depend on it. Bad values are
 * reported through Fail on the node they came from.
 */
#include "scenes/EnemyTemplateData.h"

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNode.h"

namespace {
// An absent node gives the whole fallback, a number gives a preset, and anything else is read as a
// pair. So 8 becomes preset 8, [7, 9] a range from 7 to 9, and [9, 7] is reported because it runs
// backwards; equal ends pass.
RangeData Range(const ContentNode& n, RangeData fallback) {
    if (!n.Exists()) return fallback;
    RangeData r;
    if (n.json()->is_number()) {
        r.preset = true;
        r.value = n.Number(0.f, 0.f);
        return r;
    }
    r.range = n.Vector2(fallback.range);
    if (r.range.x < 0.f || r.range.y < r.range.x)
        n.Fail("expected [from, to] with 0 <= from <= to, or one non-negative number");
    return r;
}

void ReadZombie(const ContentNode& n, EnemyTemplateData& e) {
    // The lower bound is 0.01 so that a jump takes some time; damage, delay and distance may be 0.
    e.jumpTime = n["jumpTime"].Number(e.jumpTime, 0.01f);
    e.damage = n["damage"].Number(e.damage, 0.f);
    e.attackDelay = n["attackDelay"].Number(e.attackDelay, 0.f);
    e.attackDistance = n["attackDistance"].Number(e.attackDistance, 0.f);
    e.groundSpeed = Range(n["groundSpeed"], e.groundSpeed);
    e.trainSpeed = Range(n["trainSpeed"], e.trainSpeed);
    e.runBackSpeed = Range(n["runBackSpeed"], e.runBackSpeed);
    // Tested first so that a missing key keeps the default clip "Run". A list that is present but
    // empty is reported, as it would leave no clip to run with.
    if (n["runAnimations"].Exists()) {
        e.runAnimations = n["runAnimations"].Strings();
        if (e.runAnimations.empty()) n["runAnimations"].Fail("expected at least one clip name");
    }
}

void ReadTank(const ContentNode& n, EnemyTemplateData& e) {
    // The struct leaves controller empty, so the tank's default is given here, and the file check
    // below covers it too.
    e.controller = n["controller"].String("tank");
    if (!ContentFiles::Exists("animation/" + e.controller + ".json"))
        n["controller"].Fail("expected an animator controller in content/animation, got " + Quoted(e.controller));
    // 20 is the tank's own default; the struct's 5 is meant for the zombie.
    e.damage = n["damage"].Number(20.f, 0.f);
    e.radius = n["radius"].Number(e.radius, 0.f);
    e.attackJumpTime = n["attackJumpTime"].Number(e.attackJumpTime, 0.01f);
    e.backJumpTime = n["backJumpTime"].Number(e.backJumpTime, 0.01f);
    e.groundSpeed = Range(n["groundSpeed"], e.groundSpeed);
    e.runBackSpeed = Range(n["runBackSpeed"], e.runBackSpeed);
    e.tankAttackDelay = Range(n["attackDelay"], e.tankAttackDelay);
}
}  // namespace

namespace EnemyTemplates {
EnemyTemplateData Read(const ContentNode& n) {
    EnemyTemplateData e;
    n.ExpectObject();
    // Choice returns an index into the list, so 1 is "Tank"; the fallback 0 makes a block with no
    // kind a zombie.
    e.kind = n["kind"].Choice({"Zombie", "Tank"}, 0) == 1 ? "Tank" : "Zombie";
    const bool tank = e.kind == "Tank";
    if (tank)
        n.AllowKeys({"kind", "body", "tint", "height", "health", "reward", "rewardMode", "jumpHeight", "healthBarHideAfter",
                     "controller", "damage", "radius", "attackJumpTime", "backJumpTime", "groundSpeed", "runBackSpeed",
                     "attackDelay"});
    else
        n.AllowKeys({"kind", "body", "tint", "height", "health", "reward", "rewardMode", "jumpHeight", "jumpScale",
                     "healthBarHideAfter", "jumpTime", "damage", "attackDelay", "attackDistance", "groundSpeed",
                     "trainSpeed", "runBackSpeed", "runAnimations"});
    // The body's file is looked for just when the key is there, so a missing key is not also
    // reported as a missing file.
    if (n["body"].Require("expected a body name (content/animation/bodies/<body>.json)")) {
        e.body = n["body"].String();
        if (!ContentFiles::Exists("animation/bodies/" + e.body + ".json"))
            n["body"].Fail("expected a body in content/animation/bodies, got " + Quoted(e.body));
    }
    e.tint = n["tint"].Color(e.tint);
    // The struct's defaults suit a zombie, so a tank gets its own: 3.2 here and 6 for jumpHeight
    // below.
    e.height = n["height"].Number(tank ? 3.2f : e.height, 0.1f);
    e.health = n["health"].Number(e.health, 0.01f);
    e.reward = n["reward"].Int(e.reward, 0);
    // The win commits the temporary balance and a loss keeps what the drive earned: a kill paid
    // instantly would be overwritten by the first and counted twice by the second.
    if (n["rewardMode"].Exists() && n["rewardMode"].String() != "Temporary")
        n["rewardMode"].Fail("expected \"Temporary\": kill rewards are always paid into the level's temporary balance");
    e.jumpHeight = n["jumpHeight"].Number(tank ? 6.f : e.jumpHeight, 0.f);
    e.jumpScale = n["jumpScale"].Number(e.jumpScale, 0.01f);
    e.healthBarHideAfter = n["healthBarHideAfter"].Number(e.healthBarHideAfter, 0.f);
    if (tank)
        ReadTank(n, e);
    else
        ReadZombie(n, e);
    return e;
}
}  // namespace EnemyTemplates
