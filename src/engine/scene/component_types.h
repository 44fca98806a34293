#pragma once
// Lookup of component types by name. Every type that Add<T>() has attached in this boot is known by its
// full name ("engine::Rigidbody") and by its name without namespaces ("Rigidbody"); a shutdown forgets them.

#include <string_view>

#include "engine/scene/component.h"

namespace engine::ComponentTypes {

/// The type known by that name, or nullptr. Two types with the same short name are told apart only by
/// their full names; the short name finds the first one attached.
const ComponentInfo* Find(std::string_view name);

namespace detail {
/// Called for every component attached.
void Record(const ComponentInfo& info);
}  // namespace detail

}  // namespace engine::ComponentTypes
