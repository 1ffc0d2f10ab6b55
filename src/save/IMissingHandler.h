#pragma once
// Told how long the app was away (not running or not ticking), in seconds.
class IMissingHandler {
public:
    virtual ~IMissingHandler() = default;
    virtual void OnMissing(double secondMissing) = 0;
};
