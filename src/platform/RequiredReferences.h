#pragma once
// The scene references a component cannot work without ("the turret's shooting module"). A component
// names them in Component::DeclareRequired; a scene the engine builds from its build list is checked
// before anything in it wakes, and a missing reference fails the build with the object's path:
//   "Train/Wagon_1/Containers/Front/Gatling: TrainWeapon._shootingModule is not set"
#include <string>
#include <vector>

class Component;
class Scene;

class RequiredReferences {
public:
    explicit RequiredReferences(const Component& owner) : _owner(owner) {}

    // Notes `field` as missing when `reference` is null.
    void Require(const char* field, const void* reference);
    const std::vector<std::string>& missing() const { return _missing; }

    // Every missing reference of every component in the scene, active or not, in hierarchy order.
    static std::vector<std::string> MissingIn(const Scene& scene);

private:
    const Component& _owner;
    std::vector<std::string> _missing;
};
