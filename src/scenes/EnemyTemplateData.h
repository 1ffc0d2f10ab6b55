#pragma once
// The enemy block of a prefab file (content/prefabs/<name>.json, key "enemy"): what kind of enemy the
// template makes, its look (a baked-animation body), health, kill reward and behaviour numbers.
// Speeds and delays are [from, to] ranges drawn once per instance, or one number for a fixed value.
#include <string>
#include <vector>

#include "platform/Math.h"

class ContentNode;

struct RangeData {
    bool preset = false;
    float value = 0.f;        // when preset
    Vec2 range{0.f, 0.f};     // when drawn
};

struct EnemyTemplateData {
    std::string kind = "Zombie";  // "Zombie" or "Tank"
    std::string body;             // content/animation/bodies/<body>.json
    std::string controller;       // animator controller (tanks), content/animation/<name>.json
    Vec4 tint{1.f};
    float height = 1.8f;          // of the hit capsule; the bar floats above it
    float health = 10.f;
    int reward = 2;               // money per kill, always into the temporary balance
    float jumpHeight = 2.5f;
    float jumpScale = 0.75f;
    float healthBarHideAfter = 1.5f;
    // Zombie.
    float jumpTime = 1.2f;
    float damage = 5.f;
    float attackDelay = 2.f;
    float attackDistance = 2.f;
    RangeData groundSpeed{false, 0.f, {7.f, 9.f}};
    RangeData trainSpeed{false, 0.f, {3.f, 4.f}};
    RangeData runBackSpeed{false, 0.f, {4.f, 5.f}};
    std::vector<std::string> runAnimations{"Run"};
    // Tank.
    RangeData tankAttackDelay{false, 0.f, {8.f, 12.f}};
    float radius = 3.f;
    float attackJumpTime = 1.5f;
    float backJumpTime = 0.74f;
};

namespace EnemyTemplates {
// Reads and validates the "enemy" block of a prefab file.
EnemyTemplateData Read(const ContentNode& n);
}  // namespace EnemyTemplates
