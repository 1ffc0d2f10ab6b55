/*
 * Records which version, compiler and flags produced the binary, as text or as JSON that can be
 * read back.
 */
#include "app/replay/BuildInfo.h"

#ifndef IRONHAUL_VERSION
#define IRONHAUL_VERSION "unknown"
#endif
#ifndef IRONHAUL_BUILD_FLAGS
#define IRONHAUL_BUILD_FLAGS "unknown"
#endif

// Clang is tested first because it defines __GNUC__ too.
BuildInfo BuildInfo::Current() {
#if defined(__clang__)
    const std::string compiler = std::string("Clang ") + __clang_version__;
#elif defined(__GNUC__)
    const std::string compiler = std::string("GCC ") + __VERSION__;
#else
    const std::string compiler = "unknown compiler";
#endif
    return {IRONHAUL_VERSION, compiler, IRONHAUL_BUILD_FLAGS};
}

std::string BuildInfo::Describe() const { return version + ", " + compiler + ", flags '" + flags + "'"; }

nlohmann::json BuildInfo::ToJson() const { return {{"version", version}, {"compiler", compiler}, {"flags", flags}}; }

// Reads the keys ToJson writes; a missing key or a non-string value throws.
BuildInfo BuildInfo::FromJson(const nlohmann::json& j) {
    return {j.at("version").get<std::string>(), j.at("compiler").get<std::string>(), j.at("flags").get<std::string>()};
}
