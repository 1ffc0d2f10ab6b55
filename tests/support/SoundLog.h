#pragma once
// Records the names of the sounds the game asks for (the event stream's "sound" lines) while it lives.
//   SoundLog sounds;
//   ...;
//   EXPECT_EQ(sounds.Count("purchase"), 1);
#include <algorithm>
#include <string>
#include <vector>

#include "platform/EventStream.h"
#include "platform/audio/Audio.h"

class SoundLog {
public:
    SoundLog() {
        Audio::Reset();
        _token = EventStream::AddListener([this](const nlohmann::json& line) {
            if (line["type"] == "sound") names.push_back(line["name"].get<std::string>());
        });
    }
    ~SoundLog() { EventStream::RemoveListener(_token); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }

    std::vector<std::string> names;

private:
    int _token = 0;
};
