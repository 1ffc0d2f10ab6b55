#pragma once
// Loads a parsed animation asset (`T::Parse(json, shownName, issues)`) from animation/<folder>/<name>.json
// through ContentFiles, once per file: later calls for the same file (same content root) share the
// object. Problems are logged and give null; a broken file is read again when asked for again.
#include <map>
#include <memory>
#include <string>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentIssues.h"

template <class T>
std::shared_ptr<const T> LoadAnimationContent(const std::string& folder, const std::string& name) {
    static std::map<std::string, std::shared_ptr<const T>> cache;
    const std::string path = "animation/" + folder + "/" + name + ".json";
    const std::string key = ContentFiles::Resolve(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    ContentIssues issues;
    std::shared_ptr<const T> asset;
    if (const std::optional<nlohmann::json> json = ContentFiles::Load(path, issues)) asset = T::Parse(*json, path, issues);
    issues.Log("ANIMATION");
    if (asset) cache[key] = asset;
    return asset;
}
