#pragma once
// The short name of a type, as objects made for it are named: "Coin" for velmora::Coin.

#include <string>
#include <string_view>
#include <typeinfo>

namespace Gadrin {

/// The type's name without its namespaces ("Pool<Bullet>" keeps the template's arguments as written).
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Gadrin
