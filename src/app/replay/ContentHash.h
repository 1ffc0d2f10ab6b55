#pragma once
// Fingerprint of every file under the content folder (names and bytes, in path order): a replay
// only reproduces its run on the content it was recorded with.
#include <string>

// 16 hex digits; throws std::filesystem::filesystem_error when the folder cannot be read.
std::string ContentHash(const std::string& contentDir);
