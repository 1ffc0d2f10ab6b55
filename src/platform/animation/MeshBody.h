#pragma once
// A body: a rig with the colours of its parts and an overall scale. Several bodies share one rig (and
// so its clips): the zombie, soldier, mechanic and player are all the humanoid rig in other colours.
// content/animation/bodies/<body>.json:
//   {"rig": "humanoid", "scale": 1.0, "colors": {"skin": [0.45, 0.62, 0.38, 1], "shirt": [...]}}
// A part whose role has no colour is drawn in "default" (white when that is missing too).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/animation/MeshRig.h"

class MeshBody {
public:
    std::string name;
    std::shared_ptr<const MeshRig> rig;
    float scale = 1.f;
    std::vector<Vec4> partColors;  // one per rig part

    // Every problem goes to `issues`; null if there was any.
    static std::shared_ptr<const MeshBody> ParseText(const std::string& text, const std::string& file, ContentIssues& issues);
    static std::shared_ptr<const MeshBody> Parse(const nlohmann::json& json, const std::string& file, ContentIssues& issues);
    // The content's animation/bodies/<name>.json (and its rig), loaded once; null (errors logged) when broken.
    static std::shared_ptr<const MeshBody> Load(const std::string& name);
};
