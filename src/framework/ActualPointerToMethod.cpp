/*
 * Calls a stored signal handler and turns anything it throws into a log entry, so one failing
 * handler does not stop the rest.
 */
#include "framework/ActualPointerToMethod.h"

#include <exception>

#include "platform/Demangle.h"
#include "platform/Log.h"

std::string ActualPointerToMethod::Where() const {
    const std::string owner = _isComponent && _component ? _component->TypeName() : std::string("object");
    return "  at " + owner + " handler of " + Demangle(_info.recordType().name());
}

void ActualPointerToMethod::CallAll(const void* data) const {
    if (!_obj || !_info) return;
    // The flag separates a destroyed component from a plain object, whose handle is empty from the
    // start.
    if (_isComponent && !_component) return;
    try {
        _info.Call(_obj, data);
    } catch (const std::exception& e) {
        Log::Error(Where() + " (" + e.what() + ")");
    } catch (...) {
        Log::Error(Where());
    }
}
