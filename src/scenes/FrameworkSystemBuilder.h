#pragma once
// The system object every scene's framework components rely on: the injection container and the
// framework services it offers (scene progression, analytics, money, waits, ads, the ad bridge).
// Level builders put the level state machine on the returned object too.
class GameObject;
class Scene;

class FrameworkSystemBuilder {
public:
    static constexpr const char* ObjectName = "System";
    static GameObject* Build(Scene& scene);
};
