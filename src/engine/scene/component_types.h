#pragma once
// Lookup of component types by name. Every type that Add<T>() has attached in this boot is known by its
// full name ("engine::Rigidbody") and by its name without namespaces ("Rigidbody"); a shutdown forgets them.
// Apart from those, every type that the program can attach at all (that its code adds somewhere) is known
// from start-up on, for the whole process.

#include <string_view>

#include "engine/scene/component.h"

namespace engine::ComponentTypes {

/// The type known by that name, or nullptr. Two types with the same short name are told apart only by
/// their full names; the short name finds the first one attached.
const ComponentInfo* Find(std::string_view name);
/// The type of the program known by that name, attached yet or not, or nullptr; a short name shared by two
/// types finds one of them.
const ComponentInfo* FindInProgram(std::string_view name);

namespace detail {
/// Called for every component attached.
void Record(const ComponentInfo& info);
/// Called at start-up for every type the program can attach; returns true.
bool Know(const ComponentInfo& info);
}  // namespace detail

}  // namespace engine::ComponentTypes
