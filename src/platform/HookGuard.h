#pragma once
// Runs a component hook so that an exception escaping it is logged as "Type.Hook: message"
// and the caller (a frame pass, a trigger dispatch) goes on.
#include <exception>

#include "platform/Component.h"
#include "platform/Log.h"

template <class Fn>
void GuardedHook(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(c->TypeName() + "." + hook + ": " + e.what());
    } catch (...) {
        Log::Error(c->TypeName() + "." + hook + ": unknown exception");
    }
}
