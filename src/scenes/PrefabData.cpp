/*
 * Turns prefab JSON into trees of parts and keeps each result, good or bad, for the life of the
 * program. Find consults the cache and calls Load on a miss; Load checks the root and hands each
 * part to ReadPart, which recurses into children. Problems are gathered in a ContentIssues list,
 * and a file that adds one yields no prefab.
 */
#include "scenes/PrefabData.h"

#include <map>

#include "platform/physics/LayerMask.h"

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNode.h"

namespace {
PrefabPart ReadPart(const ContentNode& n) {
    PrefabPart p;
    n.ExpectObject();
    n.AllowKeys({"name", "mesh", "color", "position", "rotation", "size", "active", "collider", "layer", "children"});
    if (n["name"].Require("expected a string")) p.name = n["name"].String();
    if (n["mesh"].Exists()) {
        p.hasMesh = true;
        // The chosen index is cast straight to MeshKind, so this list must keep the enum's order.
        p.mesh = static_cast<MeshKind>(
            n["mesh"].Choice({"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Body"}, 0));
    }
    p.color = n["color"].Color(p.color);
    p.position = n["position"].Vector3(p.position);
    p.rotation = n["rotation"].Vector3(p.rotation);
    p.size = n["size"].Vector3(p.size);
    p.active = n["active"].Bool(true);
    p.collider = n["collider"].Bool(false);
    p.layer = n["layer"].String(p.layer);
    // A default layer is not checked; only one written in the file can fail here.
    if (n["layer"].Exists() && LayerMask::NameToLayer(p.layer) < 0)
        n["layer"].Fail("expected a layer named in physics.json, got " + Quoted(p.layer));
    for (const ContentNode& c : n["children"].Elements()) p.children.push_back(ReadPart(c));
    return p;
}
}  // namespace

namespace PrefabFiles {
std::string PathOf(const std::string& name) { return "prefabs/" + name + ".json"; }

std::optional<PrefabData> Load(const std::string& file, ContentIssues& issues) {
    auto json = ContentFiles::Load(file, issues);
    if (!json) return std::nullopt;
    // The list may already hold entries from elsewhere: with 3 on entry, only a count other than 3
    // rejects this file.
    const size_t before = issues.Count();
    ContentNode root(&*json, file, "", &issues);
    PrefabData data;
    data.file = file;
    if (root.ExpectObject()) {
        root.AllowKeys({"name", "parts", "enemy"});
        if (root["name"].Require("expected a string")) data.name = root["name"].String();
        if (root["enemy"].Exists()) data.enemy = EnemyTemplates::Read(root["enemy"]);
        // An enemy template's look is its animated body; extra parts are optional.
        if (data.enemy || root["parts"].Require("expected an array of parts"))
            for (const ContentNode& p : root["parts"].Elements()) data.parts.push_back(ReadPart(p));
    }
    if (issues.Count() != before) return std::nullopt;
    return data;
}

const PrefabData* Find(const std::string& name, ContentIssues& issues) {
    static std::map<std::string, std::optional<PrefabData>> cache;
    static std::map<std::string, ContentIssues> cachedIssues;
    const std::string resolved = ContentFiles::Resolve(PathOf(name));
    const std::string key = resolved.empty() ? PathOf(name) : resolved;  // a name that leaves the content
    auto it = cache.find(key);
    if (it == cache.end()) {
        // A separate list keeps this file's issues apart from the caller's, so each later lookup
        // of a failed prefab can report them again.
        ContentIssues found;
        it = cache.emplace(key, Load(PathOf(name), found)).first;
        cachedIssues[key] = found;
    }
    if (!it->second) {
        issues.Append(cachedIssues[key]);
        return nullptr;
    }
    // Map nodes stay put on insertion, so this pointer remains valid as more prefabs are cached.
    return &*it->second;
}
}  // namespace PrefabFiles
