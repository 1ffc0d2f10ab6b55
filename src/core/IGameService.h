#pragma once
// A scene component that provides one or more services. Register() makes one
// ServiceLocator::Current()->Register<I>(this) call per provided interface I.
class IGameService {
public:
    virtual ~IGameService() = default;
    virtual void Register() = 0;
};
