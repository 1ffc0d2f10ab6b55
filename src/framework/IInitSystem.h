#pragma once
// A service on the container's own object that is set up once when the container starts,
// before any component is injected.
class IInitSystem {
public:
    virtual ~IInitSystem() = default;
    virtual void OnInit() = 0;
};
