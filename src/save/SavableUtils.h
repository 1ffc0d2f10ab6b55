#pragma once
// Reads and writes over a text-to-integer table (the save store's temporary table).
#include <map>
#include <string>
#include <string_view>

using SaveTable = std::map<std::string, int, std::less<>>;

class SavableUtils {
public:
    // The value under `id` if the table holds it, else `defaultValue`.
    static int GetInt(const SaveTable& storage, std::string_view id, int defaultValue);
    // Adds or replaces the value under `id`.
    static void SetInt(SaveTable& storage, std::string_view id, int value);
};
