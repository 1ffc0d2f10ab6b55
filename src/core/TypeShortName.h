#pragma once
// The name of a type without its namespace ("ITrainController"), computed once per type.
#include <string>
#include <typeinfo>

// Demangles a type name and drops any namespace or enclosing-class qualifiers.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeShortName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}
