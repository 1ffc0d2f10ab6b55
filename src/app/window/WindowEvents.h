#pragma once
// Hands the frame's SDL events to the overlay and the host; true when the player asked to quit.
// A replay's input comes from the recording: the window's own input then reaches only the overlay.
class DebugOverlay;
class GameHost;
class GameWindow;

bool PollWindowEvents(GameWindow& window, GameHost& host, DebugOverlay& overlay, bool gameInput);
