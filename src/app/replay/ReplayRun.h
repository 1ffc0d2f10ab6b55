#pragma once
// ironhaul sim --replay FILE: plays a recorded run back headless on the save it started from (in
// memory: the player's progress is untouched) and ends with a state_hash event.
// Returns 0 when the hash matches the recording's (or the recording has none), 1 when it differs,
// 2 when the file is unreadable or was recorded with other content.
#include <string>

int RunReplay(const std::string& path);
