#pragma once
// Loads a parsed animation asset (`T::Parse(text, shownName, issues)`) from content/animation/<folder>/
// once per name; later calls share the same object. Problems are logged and give null.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentIssues.h"

template <class T>
std::shared_ptr<const T> LoadAnimationContent(const std::string& folder, const std::string& name) {
    static std::map<std::string, std::shared_ptr<const T>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string shown = "animation/" + folder + "/" + name + ".json";
    ContentIssues issues;
    std::shared_ptr<const T> asset;
    std::ifstream in(AnimatorController::ContentFolder() + "/" + folder + "/" + name + ".json");
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        asset = T::Parse(text.str(), shown, issues);
    } else {
        issues.Add(shown, "", "cannot be read (no such file)");
    }
    issues.Log("ANIMATION");
    if (asset) cache[name] = asset;
    return asset;
}
