/*
 * Turns a JSON document into layer names, a symmetric 32 by 32 bit matrix of interacting layers
 * and a gravity vector, and holds the one instance the process uses. Text and content files both
 * end in the same build step, which fills a local copy and hands it over only if no new issue was
 * recorded. The shared instance is filled by the first read, unless one was installed before that.
 */
#include "platform/physics/PhysicsSettings.h"

#include <optional>

#include "platform/content/ContentNode.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentText.h"

namespace {
std::optional<PhysicsSettings>& Installed() {
    static std::optional<PhysicsSettings> settings;
    return settings;
}

void ReadLayers(const ContentNode& layers, PhysicsSettings& s) {
    if (!layers.Exists() || !layers.json()->is_object()) {
        layers.Fail("expected an object of layer names and indices");
        return;
    }
    for (const auto& [name, index] : layers.Members()) {
        if (name.empty()) {
            index.Fail("expected a layer name that is not empty");
            continue;
        }
        const int i = index.Int(-1, 0, 31);
        if (i < 0) continue;
        if (!s.layerNames[i].empty()) index.Fail("expected a free index; layer " + std::to_string(i) + " is already " + Quoted(s.layerNames[i]));
        else s.layerNames[i] = name;
    }
}

// Reports an unknown name against its own node and returns -1. The empty name must not reach the
// comparison, since it would match the first unnamed slot.
int LayerIndex(const PhysicsSettings& s, const ContentNode& name) {
    const std::string n = name.String();
    for (int i = 0; i < 32 && !n.empty(); ++i)
        if (s.layerNames[i] == n) return i;
    name.Fail("expected a layer name from /layers, not " + Quoted(n));
    return -1;
}

void ReadIgnoredPairs(const ContentNode& pairs, PhysicsSettings& s) {
    for (const ContentNode& pair : pairs.Elements()) {
        if (!pair.json()->is_array() || pair.json()->size() != 2) {
            pair.Fail("expected a pair of layer names");
            continue;
        }
        const std::vector<ContentNode> names = pair.Elements();
        // Both names are looked up before either is tested, so a pair with two unknown names
        // reports both.
        const int a = LayerIndex(s, names[0]), b = LayerIndex(s, names[1]);
        if (a >= 0 && b >= 0) s.SetLayersCollide(a, b, false);
    }
}
}  // namespace

bool PhysicsSettings::Build(const nlohmann::json& json, const std::string& file, PhysicsSettings& out, ContentIssues& issues) {
    // The caller's list may already hold issues, so success means the count did not grow, not that
    // it is zero.
    const size_t before = issues.Count();
    const ContentNode root(&json, file, "", &issues);
    if (!json.is_object()) {
        root.Fail("expected an object");
        return false;
    }
    root.AllowKeys({"gravity", "layers", "ignoreCollisions"});
    PhysicsSettings s;
    // Drops the constructor's "Default", which would otherwise make index 0 count as taken when
    // the file names it.
    s.layerNames.fill("");
    s.gravity = root["gravity"].Vector3(s.gravity);
    ReadLayers(root["layers"], s);
    // Must follow ReadLayers, because pairs are resolved through the names it stores.
    ReadIgnoredPairs(root["ignoreCollisions"], s);
    if (issues.Count() != before) return false;
    out = s;
    return true;
}

PhysicsSettings::PhysicsSettings() {
    layerNames[0] = "Default";
    collisionMasks.fill(0xFFFFFFFFu);
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (collisionMasks[a] >> b) & 1u;
}

// Writes both halves so the order of arguments never matters: ignoring 8 and 9 clears bit 9 of
// entry 8 and bit 8 of entry 9.
void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collide) {
        collisionMasks[a] |= 1u << b;
        collisionMasks[b] |= 1u << a;
    } else {
        collisionMasks[a] &= ~(1u << b);
        collisionMasks[b] &= ~(1u << a);
    }
}

bool PhysicsSettings::Parse(std::string_view text, const std::string& file, PhysicsSettings& out, ContentIssues& issues) {
    const std::optional<nlohmann::json> json = ContentText::Parse(text, file, issues);
    return json && Build(*json, file, out, issues);
}

bool PhysicsSettings::Load(const std::string& file, PhysicsSettings& out, ContentIssues& issues) {
    const std::optional<nlohmann::json> json = ContentFiles::Load(file, issues);
    return json && Build(*json, file, out, issues);
}

PhysicsSettings& PhysicsSettings::Current() {
    auto& settings = Installed();
    if (!settings) {
        // Defaults go in before loading, so a failed load is not tried again on later calls.
        settings.emplace();
        PhysicsSettings loaded;
        ContentIssues issues;
        if (Load("physics.json", loaded, issues))
            *settings = loaded;
        else
            issues.Log("PHYSICS");
    }
    return *settings;
}

void PhysicsSettings::SetCurrent(const PhysicsSettings& settings) { Installed() = settings; }
