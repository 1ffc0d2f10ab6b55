#pragma once
// Without a display: a screenshot or a benchmark cannot run; a plain `play` becomes the bot's demo.
struct PlayOptions;

// `offline`: the run was to render frames without a player (--screenshot, --bench-frames).
int PlayHeadlessInstead(const PlayOptions& o, bool offline);
