#pragma once
#include <string>

// Where a binary savable store keeps its file.
struct SavableContext {
    std::string SourceFilePath;
};
