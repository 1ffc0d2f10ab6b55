#pragma once
// The primary pointer as screens read it: the left mouse button, or the first finger on the glass.
class PrimaryPointer {
public:
    // True in the frame the primary pointer was released (a tap or click ended).
    static bool WasReleasedThisFrame();
    // True in the frame the primary pointer went down (a click or any finger touching the glass).
    static bool WentDownThisFrame();
};
