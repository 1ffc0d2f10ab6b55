#pragma once
// The injection points a framework component declares in DeclareInjection(), in place of markers
// on fields and handlers:
//
//   void DeclareInjection(InjectionPoints& in) override {
//       InjectedMono::DeclareInjection(in);
//       in.In(_sceneProgression);      // a service of the container, matched by type
//       in.Get(_text);                 // from this component's own object
//       in.GetChild(_slots);           // from its object and children (std::vector: active ones)
//       in.Find(_camera);              // anywhere in the scene (active ones)
//       in.Sub(&SettingsHandler::OnStart);  // a handler on the framework signal bus
//   }
//
// Field kinds: T* (one component or service), std::vector<T*> (an array: every match, in order),
// std::list<T*> (not supported: logged, left untouched). The same declaration is walked for each
// pass of the container: filling fields, subscribing handlers, unsubscribing them.
#include <list>
#include <vector>

#include "framework/Injectable.h"
#include "framework/SignalBus.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "util/SceneObjectUtils.h"
#include "util/TypeHelperExtensions.h"

class InjectedMono;

// The kinds of field an injection point fills: an array of components, a list (refused), or one.
template <class Field>
inline constexpr bool IsArrayField = false;
template <class T, class A>
inline constexpr bool IsArrayField<std::vector<T, A>> = true;
template <class Field>
inline constexpr bool IsListField = false;
template <class T, class A>
inline constexpr bool IsListField<std::list<T, A>> = true;
// The component type of a collection field's items.
template <class Field>
using FieldElement = std::remove_pointer_t<TypeHelperExtensions::EnumeratedType<Field>>;

class InjectionPoints {
public:
    enum class Pass { Fields, Subscribe, Unsubscribe };

    InjectionPoints(Pass pass, InjectedMono& target, const std::vector<Injectable>* injection, SignalBus* bus);

    template <class T>
    void In(T*& field) {
        if (_pass != Pass::Fields || !_injection) return;
        for (const Injectable& entry : *_injection)
            if (T* match = MatchInjectable<T>(entry)) {
                field = match;
                return;
            }
    }

    template <class Field>
    void Get(Field& field) {
        if (_pass != Pass::Fields) return;
        if constexpr (IsListField<Field>) LogNoListSupport();
        else if constexpr (IsArrayField<Field>) field = Object().GetComponents<FieldElement<Field>>();
        else field = Object().GetComponent<std::remove_pointer_t<Field>>();
    }

    // A single field also finds a component on an inactive child; an array takes active ones only.
    template <class Field>
    void GetChild(Field& field) {
        if (_pass != Pass::Fields) return;
        if constexpr (IsListField<Field>) LogNotListSupport();
        else if constexpr (IsArrayField<Field>) field = Object().GetComponentsInChildren<FieldElement<Field>>(false);
        else field = Object().GetComponentInChildren<std::remove_pointer_t<Field>>(true);
    }

    template <class Field>
    void Find(Field& field) {
        if (_pass != Pass::Fields) return;
        if constexpr (IsListField<Field>) LogNoListSupport();
        else if constexpr (IsArrayField<Field>) field = SceneObjectUtils::Find<FieldElement<Field>>(*Object().scene());
        else field = Object().scene()->FindFirst<std::remove_pointer_t<Field>>(false);
    }

    // A handler `void C::Handler(const Record&)` (or taking the record by value).
    template <class C, class Arg>
    void Sub(void (C::*handler)(Arg)) {
        if (_pass == Pass::Fields || !_bus) return;
        C* self = SelfAs<C>();
        if (!self) return;
        SignalOperation op = SignalOperation::Of(handler);
        if (_pass == Pass::Subscribe)
            _bus->Sub(op.recordType(), self, std::move(op));
        else
            _bus->UnSub(op.recordType(), static_cast<const void*>(self), op);
    }

    Pass pass() const { return _pass; }

private:
    GameObject& Object() const;
    template <class C>
    C* SelfAs() const;
    static void LogNoListSupport();
    static void LogNotListSupport();

    Pass _pass;
    InjectedMono& _target;
    const std::vector<Injectable>* _injection;
    SignalBus* _bus;
};

#include "framework/InjectedMono.h"

template <class C>
C* InjectionPoints::SelfAs() const {
    return dynamic_cast<C*>(&_target);
}
