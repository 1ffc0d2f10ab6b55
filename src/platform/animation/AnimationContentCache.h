#pragma once
// Loads a parsed animation asset (`T::Parse(text, shownName, errors)`) from content/animation/<folder>/
// once per name; later calls share the same object. Problems are logged and give null.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/animation/AnimatorController.h"

template <class T>
std::shared_ptr<const T> LoadAnimationContent(const std::string& folder, const std::string& name) {
    static std::map<std::string, std::shared_ptr<const T>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string shown = "animation/" + folder + "/" + name + ".json";
    std::ifstream in(AnimatorController::ContentFolder() + "/" + folder + "/" + name + ".json");
    if (!in) {
        Log::Error("ANIMATION: " + shown + ": file not found");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    auto asset = T::Parse(text.str(), shown, errors);
    for (const auto& e : errors) Log::Error("ANIMATION: " + e);
    if (asset) cache[name] = asset;
    return asset;
}
