#pragma once
// A recording as read from its file (--record writes it): the header, every frame's input and the
// state hash of its end line. Only a whole recording loads: a file without its end line (cut short,
// or still being written) is refused as incomplete, never replayed as if it were the whole run.
#include <optional>
#include <string>
#include <vector>

#include "app/replay/InputFrame.h"
#include "app/replay/ReplayHeader.h"

struct Recording {
    ReplayHeader header;
    std::vector<InputFrame> frames;
    std::string recordedHash;  // the end line's state hash
};

namespace RecordingFile {
// The recording, or nullopt with `error` naming the file, the line and what is wrong with it.
std::optional<Recording> Load(const std::string& path, std::string& error);
}  // namespace RecordingFile
