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
#include <type_traits>
#include <vector>

#include "framework/Injectable.h"
#include "framework/SignalBus.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "util/SceneObjectUtils.h"
#include "util/TypeHelperExtensions.h"

class InjectedMono;

class InjectionPoints {
    // An array or list field (std::vector, std::list): its items are pointers to the components it holds.
    template <class Array>
    using ArrayField = std::enable_if_t<TypeHelperExtensions::HasEnumeratedType<Array>>;
    template <class Array>
    using ItemOf = std::remove_pointer_t<TypeHelperExtensions::EnumeratedType<Array>>;
    template <class Array>
    struct IsList : std::false_type {};
    template <class E, class A>
    struct IsList<std::list<E, A>> : std::true_type {};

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

    template <class T>
    void Get(T*& field) {
        if (_pass == Pass::Fields) field = Object().GetComponent<T>();
    }
    template <class Array, class = ArrayField<Array>>
    void Get(Array& field) {
        if (_pass != Pass::Fields) return;
        if constexpr (IsList<Array>::value)
            LogNoListSupport();
        else
            field = Object().GetComponents<ItemOf<Array>>();
    }

    // A single field also finds a component on an inactive child; an array takes active ones only.
    template <class T>
    void GetChild(T*& field) {
        if (_pass == Pass::Fields) field = Object().GetComponentInChildren<T>(true);
    }
    template <class Array, class = ArrayField<Array>>
    void GetChild(Array& field) {
        if (_pass != Pass::Fields) return;
        if constexpr (IsList<Array>::value)
            LogNotListSupport();
        else
            field = Object().GetComponentsInChildren<ItemOf<Array>>(false);
    }

    template <class T>
    void Find(T*& field) {
        if (_pass == Pass::Fields) field = Object().scene()->FindFirst<T>(false);
    }
    template <class Array, class = ArrayField<Array>>
    void Find(Array& field) {
        if (_pass != Pass::Fields) return;
        if constexpr (IsList<Array>::value)
            LogNoListSupport();
        else
            field = SceneObjectUtils::Find<ItemOf<Array>>(*Object().scene());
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
