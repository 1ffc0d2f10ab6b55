/*
 * Lookups take the string_view directly, thanks to the table's transparent comparator; a
 * std::string is built only when a key is added.
 */
#include "save/SavableUtils.h"

int SavableUtils::GetInt(const SaveTable& storage, std::string_view id, int defaultValue) {
    auto it = storage.find(id);
    return it == storage.end() ? defaultValue : it->second;
}

void SavableUtils::SetInt(SaveTable& storage, std::string_view id, int value) {
    if (auto it = storage.find(id); it != storage.end())
        it->second = value;
    else
        storage.emplace(std::string(id), value);
}
