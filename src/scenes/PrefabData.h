#pragma once
// A prefab file (content/prefabs/<name>.json): a named tree of parts, each an object with an
// optional mesh. Level builders instantiate the tree for carriage bodies, holograms, buttons and
// the player; enemy and turret templates add their components on top.
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"
#include "platform/content/ContentIssues.h"
#include "scenes/EnemyTemplateData.h"

struct PrefabPart {
    std::string name;
    bool hasMesh = false;
    MeshKind mesh = MeshKind::Box;
    Vec4 color{1.f};
    Vec3 position{0.f};  // local
    Vec3 rotation{0.f};  // local Euler angles, degrees
    Vec3 size{1.f};      // mesh size (the object itself keeps scale 1)
    bool active = true;
    // A solid box collider of the mesh's size (walkable decks, walls), on this physics layer.
    bool collider = false;
    std::string layer = "Default";
    std::vector<PrefabPart> children;
};

struct PrefabData {
    std::string name;
    std::string file;
    std::vector<PrefabPart> parts;
    std::optional<EnemyTemplateData> enemy;  // set for enemy templates (key "enemy")
};

namespace PrefabFiles {
// Content path of a prefab name: "prefabs/<name>.json".
std::string PathOf(const std::string& name);
// Parses and validates a prefab file.
std::optional<PrefabData> Load(const std::string& file, ContentIssues& issues);
// Loaded once per process and kept; null (with issues) when broken or missing.
const PrefabData* Find(const std::string& name, ContentIssues& issues);
}  // namespace PrefabFiles
