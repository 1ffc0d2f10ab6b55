#include "framework/ActualPointerToMethod.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/Log.h"

namespace {
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}
}  // namespace

std::string ActualPointerToMethod::Where() const {
    const std::string owner = _isComponent && _component ? _component->TypeName() : std::string("object");
    return "  at " + owner + " handler of " + Demangle(_info.recordType().name());
}

void ActualPointerToMethod::CallAll(const void* data) const {
    if (!_obj || !_info) return;
    if (_isComponent && !_component) return;
    try {
        _info.Call(_obj, data);
    } catch (const std::exception& e) {
        Log::Error(Where() + " (" + e.what() + ")");
    } catch (...) {
        Log::Error(Where());
    }
}
