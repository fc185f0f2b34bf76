/*
 * Demangles a runtime type's name and strips a leading eng::, falling back to the raw name when
 * demangling fails.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string typeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && p ? p.get() : type.name();
    if (name.compare(0, 5, "eng::") == 0)
        name = name.substr(5);
    return name;
}

} // namespace eng
