#pragma once
// The press that stands for a tap on the one action button on screen (BUY, START, a turret's seat):
// Space on a keyboard, the south face button (A) on a gamepad. Each press goes to one button: the first
// to take it in a frame has it.
//
//   if (shownOnScreen && ConfirmPress::Take()) Click();
class ConfirmPress {
public:
    // True at most once a frame, in the frame the press went down.
    static bool Take();
    // The gamepad's east face button (B) went down: leave what the player is in (a turret's seat).
    static bool BackWentDown();
};
