#pragma once
// Readable C++ type names for logs: Demangle(typeid(x).name()) gives "Scene" or
// "TrainWeapon<Gun>"; the mangled text itself when the runtime cannot demangle it.
#include <string>

std::string Demangle(const char* mangledName);
