/*
 * Turns a mangled type name into readable text; __cxa_demangle returns a malloc buffer, so the
 * unique_ptr releases it with free.
 */
#include "platform/Demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string Demangle(const char* mangledName) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangledName);
}
