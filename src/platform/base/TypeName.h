#pragma once

#include <string>
#include <typeinfo>

namespace eng {

// The class name as written ("HelloWorld", "Scene"), without "eng::".
std::string typeName(const std::type_info& type);

} // namespace eng
