#include "utility/misc/type_name.h"

#include "engine/scene/scene_object.h"

namespace Gadrin {

std::string ShortTypeName(const std::type_info& type) {
    std::string_view name = engine::detail::TypeName(type);
    // Namespaces end at the last "::" before any template arguments.
    const std::size_t arguments = name.find('<');
    const std::size_t scope = name.substr(0, arguments).rfind("::");
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace Gadrin
